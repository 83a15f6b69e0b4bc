use std.textio.all;
use std.env.all;
entity tb is
  generic (mode : natural := 0);
end;
architecture a of tb is
  file f : text open write_mode is "log.txt";
  type arr is array (0 to 1) of integer;
begin
  process
    variable l : line;
    variable v : arr := (1, 2);
    variable k : integer := 2;
  begin
    for i in 1 to 3 loop
      write(l, string'("entry ") & integer'image(i));
      writeline(f, l);
    end loop;
    write(l, string'("partial, never written out"));
    case mode is
      when 0 => finish(0);
      when 1 => stop(2);
      when 2 => report "boom" severity failure;
      when 3 => v(k) := 3;
      when others => null;
    end case;
    wait;
  end process;
end;
