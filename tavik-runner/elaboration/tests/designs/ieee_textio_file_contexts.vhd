-- The IEEE context declarations and std_logic_textio as older benches name it: a file of vectors
-- written with hwrite, owrite and write, then read back line by line with hread, oread and read, the
-- good flag at the end of each line, and bit vectors beside them through ieee_bit_context.
library ieee;
context ieee.ieee_std_context;
use ieee.std_logic_textio.all;
use std.textio.all;
entity tb is
end entity;
architecture a of tb is
begin
  process
    file f : text;
    variable l : line;
    variable status : file_open_status;
    variable h : std_logic_vector(11 downto 0);
    variable o : std_logic_vector(8 downto 0);
    variable u : unsigned(5 downto 0);
    variable s : signed(5 downto 0);
    variable n : integer;
    variable good : boolean;
    variable lines : natural := 0;
  begin
    file_open(status, f, "ieee_textio_vectors.txt", write_mode);
    report "open " & file_open_status'image(status);
    for i in 0 to 3 loop
      h := std_logic_vector(to_unsigned(i * 1000 + 7, 12));
      hwrite(l, h);
      write(l, ' ');
      owrite(l, h(8 downto 0));
      write(l, ' ');
      write(l, to_unsigned(i * 9, 6));
      write(l, ' ');
      write(l, to_signed(-i * 9, 6));
      write(l, ' ');
      write(l, i * 1000 + 7);
      writeline(f, l);
    end loop;
    write(l, string'("G12 bad"));
    writeline(f, l);
    file_close(f);
    file_open(f, "ieee_textio_vectors.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      lines := lines + 1;
      hread(l, h, good);
      if not good then
        report "line " & integer'image(lines) & " not hex: " & l.all;
        next;
      end if;
      oread(l, o);
      read(l, u);
      read(l, s);
      read(l, n);
      assert to_integer(unsigned(h)) = n report "hex and decimal fields differ" severity error;
      report "line " & integer'image(lines) & " " & to_hstring(h) & " " & to_ostring(o) & " "
        & to_string(u) & " " & to_string(s) & " " & integer'image(to_integer(s)) & " " & integer'image(n);
    end loop;
    file_close(f);
    wait;
  end process;

  bits : process
    use ieee.numeric_bit.all;
    variable l : line;
    variable b : bit_vector(7 downto 0);
    variable u : ieee.numeric_bit.unsigned(7 downto 0);
  begin
    wait for 1 ns;
    l := new string'("A5 11000011");
    hread(l, b);
    read(l, u);
    report "bits " & to_string(b) & " " & integer'image(to_integer(u)) & " " & to_hstring(u);
    deallocate(l);
    wait;
  end process;
end architecture;
