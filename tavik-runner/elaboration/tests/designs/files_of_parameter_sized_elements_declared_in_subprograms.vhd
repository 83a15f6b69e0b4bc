-- Subprograms declare file types whose element subtypes depend on their parameters, with files opened by
-- their declarations on each call and closed when the call returns.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  procedure dump(v : std_logic_vector; name : string; reps : positive) is
    subtype word is std_logic_vector(v'length - 1 downto 0);
    type word_file is file of word;
    type rec_t is record w : word; k : integer; end record;
    type rec_file is file of rec_t;
    file f : word_file open write_mode is name;
    file g : rec_file open write_mode is name & ".rec";
  begin
    for k in 1 to reps loop
      write(f, word(unsigned(v) + k));
      write(g, (word(unsigned(v) - k), k));
    end loop;
  end procedure;
  procedure show(width : positive; name : string) is
    subtype word is std_logic_vector(width - 1 downto 0);
    type word_file is file of word;
    type rec_t is record w : word; k : integer; end record;
    type rec_file is file of rec_t;
    file f : word_file open read_mode is name;
    file g : rec_file open read_mode is name & ".rec";
    variable w : word;
    variable r : rec_t;
  begin
    while not endfile(f) loop
      read(f, w);
      read(g, r);
      report name & ": " & to_string(w) & " " & to_string(r.w) & " " & integer'image(r.k);
    end loop;
  end procedure;
begin
  process
  begin
    dump("0101", "d4.bin", 2);
    dump(x"80", "d8.bin", 3);
    show(4, "d4.bin");
    show(8, "d8.bin");
    wait;
  end process;
end architecture;
