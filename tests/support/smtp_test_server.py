#!/ usr / bin / env python3
"""An SMTP server on the loopback address for the mail tests.

Prints the port it listens on as the first line of its output, then serves until it is ended.
Every message it accepts is parsed and written to the folder as message-<n>.json (sender,
recipients, subject, body, attachments as base64, the client's port); every login attempt adds
the user name to logins.txt.

Modes: plain (no encryption offered), starttls (STARTTLS offered), ssl (encrypted from the start),
hang (accepts connections and never answers).
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import logging
import os
import ssl
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Recorder:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        attachments = [
            {
    "filename" : part.get_filename(),
    "content_type" : part.get_content_type(),
        "content" : base64.b64encode(part.get_payload(decode = True)).decode("ascii"),
            }
            for part in message.iter_attachments()
        ]
        record = {
    "mail_from" : envelope.mail_from, "rcpt_tos" : envelope.rcpt_tos, "from" : str(message["From"]),
                                                                               "to" : str(message["To"]),
                                                                                      "subject"
        : str(message["Subject"]),
          "body" : body.get_content().replace("\r\n", "\n") if body is not None else None,
          "attachments" : attachments,
                          "client_port" : session.peer[1],
        }
        self.count += 1
        path = os.path.join(self.folder, "message-%d.json" % self.count)
        with open(path + ".part", "w", encoding="utf-8") as out:
            json.dump(record, out, ensure_ascii=False)
        os.replace(path + ".part", path)
        return "250 OK"


class Silent(asyncio.Protocol):
    def connection_made(self, transport):
        self.transport = transport


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--mode", choices=["plain", "starttls", "ssl", "hang"], default="plain")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user")
    parser.add_argument("--password")
    args = parser.parse_args()
    warnings.simplefilter("ignore")
    logging.disable(logging.CRITICAL)

    context = None
    if args.mode in ("starttls", "ssl"):
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)

    recorder = Recorder(args.folder)

    def authenticate(server, session, envelope, mechanism, auth_data):
        if not isinstance(auth_data, LoginPassword):
            return AuthResult(success=False, handled=False)
        login = auth_data.login.decode("utf-8")
        with open(os.path.join(args.folder, "logins.txt"), "a", encoding="utf-8") as out:
            out.write(login + "\n")
        ok = login == args.user and auth_data.password.decode("utf-8") == args.password
        return AuthResult(success=ok, handled=False)

    def protocol():
        if args.mode == "hang":
            return Silent()
        return SMTP(
            recorder,
            hostname="localhost",
            tls_context=context if args.mode == "starttls" else None,
            authenticator=authenticate if args.user else None,
            auth_required=bool(args.user),
            auth_require_tls=False,
        )

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(
        loop.create_server(protocol, "127.0.0.1", 0, ssl=context if args.mode == "ssl" else None)
    )
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()


if __name__ == "__main__":
    main()
