library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity rom is
  generic (FILE_NAME : string; DEPTH : positive := 8; WIDTH : positive := 12);
  port (addr : in unsigned; q : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture beh of rom is
  type rom_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  impure function load(name : string) return rom_t is
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable r : rom_t := (others => (others => '0'));
    variable i : natural := 0;
    variable ok : boolean;
    variable c : character;
  begin
    file_open(st, f, name, read_mode);
    if st /= open_ok then
      report "rom: cannot open " & name & " (" & file_open_status'image(st) & ")" severity warning;
      return r;
    end if;
    while not endfile(f) and i < DEPTH loop
      readline(f, l);
      if l'length > 0 and l(l'low) /= '#' then
        hread(l, r(i), ok);
        if ok then
          i := i + 1;
        else
          report "rom: bad line " & l.all severity warning;
        end if;
      end if;
    end loop;
    file_close(f);
    return r;
  end function;
  signal mem : rom_t := load(FILE_NAME);
begin
  q <= mem(to_integer(addr)) when to_integer(addr) < DEPTH else (others => 'X');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  impure function make_file(name : string) return boolean is
    file f : text open write_mode is name;
    variable l : line;
  begin
    write(l, string'("# rom image"));
    writeline(f, l);
    for i in 0 to 5 loop
      hwrite(l, std_logic_vector(to_unsigned(i * 111 + 7, 12)));
      writeline(f, l);
    end loop;
    write(l, string'("XYZ"));
    writeline(f, l);
    write(l, string'(""));
    writeline(f, l);
    hwrite(l, std_logic_vector'(x"ABC"));
    writeline(f, l);
    return true;
  end function;
  constant made : boolean := make_file("rom.hex");
  signal addr : unsigned(3 downto 0) := (others => '0');
  signal q, q2 : std_logic_vector(11 downto 0);
begin
  r1 : entity work.rom generic map (FILE_NAME => "rom.hex") port map (addr, q);
  r2 : entity work.rom generic map (FILE_NAME => "missing.hex") port map (addr, q2);
  process
  begin
    for i in 0 to 9 loop
      addr <= to_unsigned(i, 4);
      wait for 1 ns;
      report integer'image(i) & ": " & to_hstring(q) & " " & to_hstring(q2);
    end loop;
    wait;
  end process;
end architecture;
