/* Writes kunden.db and kunden.mb through pxlib's own writer: three customers with umlauts
 * (Windows-1252), a number, a date, a yes/no field and a memo; empty fields stay Null. The writer
 * keeps the name it creates the table under in the file's header, so the files are made from
 * inside their folder under their bare names: no path of the machine goes into them. */
#include <paradox.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv)
{
	const char *folder = argc > 1 ? argv[1] : ".";
	if (chdir(folder) != 0)
		return 3;
	const char *db = "kunden.db";
	const char *mb = "kunden.mb";

	/* pxlib takes the field list over and frees it with the document. */
	static const pxfield_t layout[7] = {
		{"KDNR", pxfAlpha, 10, 0},   {"NAME", pxfAlpha, 30, 0}, {"ORT", pxfAlpha, 20, 0},
		{"UMSATZ", pxfNumber, 8, 0}, {"DATUM", pxfDate, 4, 0},  {"ANZAHL", pxfShort, 2, 0},
		{"NOTIZ", pxfMemoBLOb, 20, 0}};
	pxfield_t *fields = malloc(sizeof layout);
	memcpy(fields, layout, sizeof layout);
	for (int i = 0; i < 7; i++)
		fields[i].px_fname = strdup(layout[i].px_fname);

	PX_boot();
	pxdoc_t *doc = PX_new();
	if (PX_create_file(doc, fields, 7, db, pxfFileTypNonIndexDB) < 0)
		return 1;
	PX_set_value(doc, "codepage", 1252);
	pxblob_t *blob = PX_new_blob(doc);
	if (PX_create_blob_file(blob, mb) < 0)
		return 2;
	doc->px_blob = blob;

	struct {
		const char *kdnr, *name, *ort;
		double umsatz;
		int year, month, day;
		int anzahl;
		const char *notiz;
	} rows[3] = {
		{"K-3001", "M\xfcller & S\xf6hne", "K\xf6ln", 1234.56, 1970, 3, 15, 7,
		 "Erste Zeile\nZweite Zeile mit Gr\xf6\xdf" "e \xc4\xd6\xdc \xdf"},
		{"K-3002", "O'Brien", "M\xfcnchen", -0.5, 0, 0, 0, -3, NULL},
		{"K-3003", "Wei\xdf", NULL, 0, 2000, 2, 29, 0,
		 "Ein langer Vermerk, der nicht mehr in den Datensatz passt und deshalb in der Memodatei steht."},
	};
	int size = PX_get_recordsize(doc);
	char *record = malloc(size);
	for (int r = 0; r < 3; r++) {
		memset(record, 0, size);
		int at = 0;
		PX_put_data_alpha(doc, record + at, 10, (char *)rows[r].kdnr);
		at += 10;
		PX_put_data_alpha(doc, record + at, 30, (char *)rows[r].name);
		at += 30;
		if (rows[r].ort)
			PX_put_data_alpha(doc, record + at, 20, (char *)rows[r].ort);
		at += 20;
		PX_put_data_double(doc, record + at, 8, rows[r].umsatz);
		at += 8;
		if (rows[r].year)
			PX_put_data_long(doc, record + at, 4,
					 PX_GregorianToSdn(rows[r].year, rows[r].month, rows[r].day) - 1721425);
		at += 4;
		PX_put_data_short(doc, record + at, 2, rows[r].anzahl);
		at += 2;
		if (rows[r].notiz)
			PX_put_data_blob(doc, record + at, 20, (char *)rows[r].notiz, strlen(rows[r].notiz));
		PX_put_record(doc, record);
	}
	free(record);
	PX_close(doc);
	PX_delete(doc);
	return 0;
}
