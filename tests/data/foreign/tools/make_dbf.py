import datetime, sys, os
import dbf

out = sys.argv[1]
rows = [
    ('K-2001', 'Müller & Söhne', 'Köln', 1234.56, datetime.date(1970, 3, 15), True, 'Erste Zeile\nZweite Zeile mit Größe ÄÖÜ ß'),
    ('K-2002', "O'Brien", 'München', -0.5, None, False, ''),
    ('K-2003', 'Weiß', '', 0, datetime.date(2000, 2, 29), None, 'x' * 700),
]
specs = {
    'fox2': ('fp', 'KDNR C(10); NAME C(30); ORT C(20); UMSATZ N(10,2); DATUM D; AKTIV L; NOTIZ M'),
    'fox3': ('vfp', 'KDNR C(10); NAME C(30); ORT C(20); UMSATZ N(10,2); DATUM D; AKTIV L; NOTIZ M'),
    'dbase3': ('db3', 'KDNR C(10); NAME C(30); ORT C(20); UMSATZ N(10,2); DATUM D; AKTIV L; NOTIZ M'),
}
for name, (kind, spec) in specs.items():
    folder = os.path.join(out, name)
    os.makedirs(folder, exist_ok=True)
    t = dbf.Table(os.path.join(folder, 'kunden'), spec, dbf_type=kind, codepage='cp1252')
    t.open(mode=dbf.READ_WRITE)
    for r in rows:
        t.append(r)
    t.close()
