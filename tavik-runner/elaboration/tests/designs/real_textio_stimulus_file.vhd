-- File-driven stimulus: the bench writes a vector file with a header, comments and hex fields, reads
-- it back line by line with sread, hread, read and oread, applies each vector to an adder, and
-- writes the results to standard output with hwrite, owrite and justified columns.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity adder is
  port (a, b : in std_logic_vector(15 downto 0); cin : in std_logic;
        s : out std_logic_vector(15 downto 0); cout : out std_logic);
end entity;

architecture rtl of adder is
begin
  process (all)
    variable t : unsigned(16 downto 0);
  begin
    t := ('0' & unsigned(a)) + unsigned(b) + ("" & cin);
    s <= std_logic_vector(t(15 downto 0));
    cout <= t(16);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  constant file_name : string := "vectors.txt";
  signal a, b, s : std_logic_vector(15 downto 0);
  signal cin, cout : std_logic;
  signal written : boolean := false;
begin
  dut : entity work.adder port map (a, b, cin, s, cout);

  make_file : process
    file f : text open write_mode is file_name;
    variable l : line;
  begin
    write(l, string'("# adder vectors: name a b cin expected"));
    writeline(f, l);
    write(l, string'("zero 0000 0000 0 0000"));
    writeline(f, l);
    write(l, string'("one  0001 0001 1 0003"));
    writeline(f, l);
    write(l, string'(""));
    writeline(f, l);
    swrite(l, "wrap FFFF 0001 0 0000");
    writeline(f, l);
    hwrite(l, std_logic_vector'(x"1234"), left, 0);
    write(l, ' ');
    swrite(l, "big  ");
    hwrite(l, std_logic_vector'(x"ABCD"));
    write(l, string'(" 4321 1 ED0F"));
    writeline(f, l);
    swrite(l, "bad  12G4 0000 0 0000");
    writeline(f, l);
    file_close(f);
    written <= true;
    wait;
  end process;

  apply : process
    file f : text;
    variable status : file_open_status;
    variable l, o : line;
    variable name : string(1 to 4);
    variable va, vb, expected : std_logic_vector(15 downto 0);
    variable vc : std_logic;
    variable ok : boolean;
    variable line_no, errors, line_no_len : natural := 0;
    variable first : character;
  begin
    wait until written;
    file_open(status, f, file_name, read_mode);
    assert status = open_ok report "cannot open " & file_name severity failure;
    while not endfile(f) loop
      readline(f, l);
      line_no := line_no + 1;
      next when l'length = 0;
      first := l(l'left);
      next when first = '#';
      if first = '1' then
        hread(l, va, ok);
        read(l, first);
      end if;
      name := (others => '.');
      sread(l, name, line_no_len);
      hread(l, va, ok);
      if not ok then
        report "line " & integer'image(line_no) & ": bad hex field" severity warning;
        errors := errors + 1;
        next;
      end if;
      hread(l, vb);
      read(l, vc);
      hread(l, expected);
      a <= va;
      b <= vb;
      cin <= vc;
      wait for 1 ns;
      write(o, name, right, 6);
      write(o, string'(": "));
      hwrite(o, s);
      write(o, string'(" oct "));
      owrite(o, "00" & s);
      write(o, string'(" cout "));
      write(o, cout);
      write(o, string'(" "));
      write(o, s = expected, left, 6);
      write(o, '|');
      write(o, to_integer(unsigned(s)), right, 6);
      writeline(output, o);
      if s /= expected then
        errors := errors + 1;
      end if;
    end loop;
    file_close(f);
    report "lines " & integer'image(line_no) & " errors " & integer'image(errors);
    std.env.stop(errors);
    wait;
  end process;
end architecture;
