library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end tb;

architecture a of tb is
  signal bus_s : std_logic_vector(15 downto 0) := (others => 'Z');
  signal we : std_logic := '0';
begin
  gen_file : process
    file f : text open write_mode is "cmds.txt";
    variable l : line;
  begin
    write(l, string'("# comment line"));
    writeline(f, l);
    write(l, string'("W 1A2B 10 ns"));
    writeline(f, l);
    write(l, string'("R ---- 5 ns"));
    writeline(f, l);
    write(l, string'("W ZZ01 2500 ps"));
    writeline(f, l);
    write(l, string'(""));
    writeline(f, l);
    write(l, string'("X bad"));
    writeline(f, l);
    write(l, string'("W 12 3 ns"));
    writeline(f, l);
    file_close(f);
    wait;
  end process;

  exec : process
    file f : text;
    variable l, o : line;
    variable c : character;
    variable v : std_logic_vector(15 downto 0);
    variable t : time;
    variable ok : boolean;
    variable lineno : natural := 0;
  begin
    wait for 0 ns;
    file_open(f, "cmds.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      lineno := lineno + 1;
      if l'length = 0 then
        report "line " & integer'image(lineno) & ": empty";
        next;
      end if;
      read(l, c);
      case c is
        when '#' =>
          report "line " & integer'image(lineno) & ": comment of " & integer'image(l'length);
        when 'W' | 'R' =>
          if c = 'W' then
            hread(l, v, ok);
          else
            read(l, v(3 downto 0), ok);
          end if;
          if not ok then
            report "line " & integer'image(lineno) & ": bad value" severity warning;
            next;
          end if;
          read(l, t, ok);
          if c = 'W' then
            bus_s <= v;
            we <= '1';
          else
            bus_s <= (others => 'Z');
            we <= '0';
          end if;
          wait for t;
          write(o, now, right, 10, ps);
          write(o, ' ');
          write(o, c);
          write(o, ' ');
          write(o, bus_s);
          write(o, ' ');
          write(o, we);
          write(o, string'(" rest=") & integer'image(l'length));
          writeline(output, o);
        when others =>
          report "line " & integer'image(lineno) & ": unknown command " & character'image(c) severity error;
      end case;
    end loop;
    report "done, " & integer'image(lineno) & " lines";
    wait;
  end process;
end a;
