"""Reads a calendar written by volei-publica with the icalendar library and
prints, as JSON, each timed event's start in UTC twice: through the
calendar's own VTIMEZONE (icalendar's Timezone.to_tz) and through the
system's zoneinfo (Python's zoneinfo module), with its TZID and duration."""
import datetime
import json
import sys
import zoneinfo

import icalendar


def main():
    with open(sys.argv[1], "rb") as f:
        calendario = icalendar.Calendar.from_ical(f.read())
    zonas = {str(z["TZID"]): z.to_tz() for z in calendario.walk("VTIMEZONE")}
    r = {}
    for evento in calendario.walk("VEVENT"):
        inicio = evento["DTSTART"]
        tzid = inicio.params.get("TZID")
        if tzid is None:
            r[str(evento["UID"])] = {"dia": inicio.dt.isoformat()}
            continue
        local = inicio.dt.replace(tzinfo=None)
        pelo_calendario = zonas[str(tzid)].localize(local).astimezone(datetime.timezone.utc)
        pelo_sistema = local.replace(tzinfo=zoneinfo.ZoneInfo(str(tzid))).astimezone(
            datetime.timezone.utc)
        r[str(evento["UID"])] = {
            "tzid": str(tzid),
            "calendario": pelo_calendario.strftime("%Y-%m-%dT%H:%MZ"),
            "sistema": pelo_sistema.strftime("%Y-%m-%dT%H:%MZ"),
            "duracao": int(evento["DURATION"].dt.total_seconds()),
        }
    json.dump(r, sys.stdout, sort_keys=True)


main()
