library ieee; use ieee.std_logic_1164.all;
use std.textio.all;
entity tb is end;
architecture a of tb is
  type counter_t is protected
    procedure inc(by : integer := 1);
    impure function value return integer;
  end protected;
  type counter_t is protected body
    variable v : integer := 0;
    procedure inc(by : integer := 1) is begin v := v + by; end;
    impure function value return integer is begin return v; end;
  end protected body;
  shared variable hits : counter_t;
  procedure bump(variable c : inout counter_t; n : natural) is
  begin
    for i in 1 to n loop c.inc; end loop;
    c.inc(by => 100);
  end;
  function rev(s : string) return string is
  begin
    if s'length <= 1 then return s; end if;
    return rev(s(s'left + 1 to s'right)) & s(s'left);
  end;
  function classify(v : integer_vector) return string is
  begin
    scan: for i in v'range loop
      case v(i) is
        when 0 => next scan;
        when 1 to 9 => return "small at " & integer'image(i);
        when others =>
          for j in 1 to 3 loop
            if v(i) mod (j + 1) = 0 then return "div by " & integer'image(j + 1); end if;
          end loop;
          exit scan;
      end case;
    end loop;
    return "nothing";
  end;
  procedure log_line(msg : string) is
    file f : text open append_mode is "log.txt";
    variable l : line;
  begin
    write(l, msg);
    writeline(f, l);
  end;
  procedure wait_for_level(signal s : in std_logic; lvl : std_logic) is
  begin
    wait until s = lvl;
    report "level " & std_logic'image(lvl) & " at " & time'image(now);
  end;
  signal sig : std_logic := '0';
begin
  sig <= '1' after 3 ns, '0' after 8 ns, '1' after 9 ns;
  process
    file f : text;
    variable l : line;
    variable st : file_open_status;
  begin
    file_open(st, f, "log.txt", write_mode); file_close(f);
    bump(hits, 3);
    hits.inc(2);
    report "hits=" & integer'image(hits.value);
    report rev("hello world") & "|" & rev("") & "|" & rev("x");
    report classify((0, 0, 5)) & "; " & classify((0, 12, 5)) & "; " & classify((0, 25)) & "; " & classify((0, 0));
    log_line("first"); log_line("second");
    file_open(f, "log.txt", read_mode);
    while not endfile(f) loop readline(f, l); report "log: " & l.all; end loop;
    file_close(f);
    wait_for_level(sig, '1');
    wait_for_level(sig, '0');
    wait_for_level(sig, '1');
    wait;
  end process;
end;
