library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable s : string(1 to 5);
    variable n : natural;
    variable bv : bit_vector(5 downto 0);
    variable suv : std_ulogic_vector(8 downto 0);
    variable ok : boolean;
    variable count : natural := 0;
  begin
    file_open(st, f, "no_such_dir/none.txt", read_mode);
    report "missing " & file_open_status'image(st);
    file_open(st, f, "g2_data.txt", write_mode);
    report "write " & file_open_status'image(st);
    file_open(st, f, "g2_data.txt", write_mode);
    report "again " & file_open_status'image(st);
    swrite(l, "word1 ");
    owrite(l, bit_vector'("101110"));
    write(l, ' ');
    owrite(l, std_ulogic_vector'("111000101"));
    writeline(f, l);
    swrite(l, "hi");
    writeline(f, l);
    file_close(f);
    file_open(st, f, "g2_data.txt", append_mode);
    report "append " & file_open_status'image(st);
    swrite(l, "tail");
    writeline(f, l);
    file_close(f);

    file_open(st, f, "g2_data.txt", read_mode);
    report "read " & file_open_status'image(st);
    readline(f, l);
    sread(l, s, n);
    report "sread [" & s(1 to n) & "] " & integer'image(n);
    oread(l, bv, ok);
    report "oread " & to_string(bv) & " " & boolean'image(ok);
    oread(l, suv);
    report "oread suv " & to_string(suv);
    oread(l, bv, ok);
    report "oread at end " & boolean'image(ok);
    while not endfile(f) loop
      readline(f, l);
      count := count + 1;
      sread(l, s, n);
      report "line " & integer'image(count) & " [" & s(1 to n) & "] " & integer'image(n);
    end loop;
    report "endfile " & boolean'image(endfile(f));
    file_close(f);
    wait;
  end process;
end architecture;
