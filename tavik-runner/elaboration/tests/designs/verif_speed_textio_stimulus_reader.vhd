library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (LINES : integer := 2000; ROUNDS : integer := 2);
end entity;

architecture bench of tb is
  procedure make_stimulus(name : string; count : natural) is
    file f : text open write_mode is name;
    variable l : line;
    variable seed : natural := 11;
  begin
    write(l, string'("# addr data burst kind"));
    writeline(f, l);
    for i in 0 to count - 1 loop
      seed := (seed * 75 + 74) mod 65537;
      hwrite(l, std_logic_vector(to_unsigned(i * 4 mod 65536, 16)));
      write(l, ' ');
      hwrite(l, std_logic_vector(to_unsigned(seed, 16)) & std_logic_vector(to_unsigned(i mod 65536, 16)));
      write(l, ' ');
      write(l, seed mod 17);
      write(l, ' ');
      if seed mod 2 = 0 then
        write(l, string'("WR"));
      else
        write(l, string'("RD"));
      end if;
      writeline(f, l);
    end loop;
  end procedure;
begin
  process
    file f : text;
    variable l : line;
    variable addr : std_logic_vector(15 downto 0);
    variable data : std_logic_vector(31 downto 0);
    variable burst : integer;
    variable kind : string(1 to 2);
    variable c : character;
    variable ok : boolean;
    variable n_lines, n_wr, sum, bad : natural := 0;
  begin
    make_stimulus("stimulus.txt", LINES);
    for r in 1 to ROUNDS loop
      file_open(f, "stimulus.txt", read_mode);
      while not endfile(f) loop
        readline(f, l);
        if l'length = 0 or l(l'left) = '#' then
          next;
        end if;
        hread(l, addr, ok);
        if not ok then bad := bad + 1; next; end if;
        hread(l, data);
        read(l, burst);
        read(l, c);
        read(l, kind);
        n_lines := n_lines + 1;
        if kind = "WR" then
          n_wr := n_wr + 1;
        end if;
        sum := (sum + to_integer(unsigned(addr)) + to_integer(unsigned(data(31 downto 16))) + burst) mod 1000003;
      end loop;
      file_close(f);
    end loop;
    write(l, string'("reader lines="));
    write(l, n_lines);
    write(l, string'(" writes="));
    write(l, n_wr);
    write(l, string'(" sum="));
    write(l, sum);
    write(l, string'(" bad="));
    write(l, bad);
    writeline(output, l);
    wait;
  end process;
end architecture;
