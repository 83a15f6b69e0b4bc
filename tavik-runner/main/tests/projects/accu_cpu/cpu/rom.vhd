library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use ieee.std_logic_textio.all;
use work.isa_pkg.all;

-- Program memory read from a text file: one hexadecimal word a line; `#` starts a comment, `@addr` moves on.
entity rom is
  generic (FILE_NAME : string; DEPTH : positive := 2 ** ADDR_W);
  port (
    addr : in unsigned(ADDR_W - 1 downto 0);
    data : out word_t;
    size : out natural);
end entity;

architecture textio_load of rom is
  impure function load(name : string) return word_array is
    file f : text;
    variable status : file_open_status;
    variable l : line;
    variable w : word_t;
    variable good : boolean;
    variable mem : word_array(0 to DEPTH - 1) := (others => encode(OP_HLT));
    variable at : natural := 0;
    variable c : character;
  begin
    file_open(status, f, name, read_mode);
    assert status = open_ok report "cannot open " & name severity failure;
    while not endfile(f) loop
      readline(f, l);
      while l'length > 0 and (l(l'left) = ' ' or l(l'left) = HT) loop
        read(l, c);
      end loop;
      next when l'length = 0 or l(l'left) = '#';
      if l(l'left) = '@' then
        read(l, c);
        hread(l, w, good);
        assert good report "bad address in " & name severity failure;
        at := to_integer(unsigned(w));
        next;
      end if;
      hread(l, w, good);
      assert good report "bad word at " & integer'image(at) & " in " & name severity failure;
      mem(at) := w;
      at := at + 1;
    end loop;
    file_close(f);
    return mem;
  end function;

  constant CONTENTS : word_array(0 to DEPTH - 1) := load(FILE_NAME);

  function used(m : word_array) return natural is
  begin
    for i in m'reverse_range loop
      if m(i) /= encode(OP_HLT) then
        return i + 2;
      end if;
    end loop;
    return 0;
  end function;
begin
  data <= CONTENTS(to_integer(addr));
  size <= used(CONTENTS);
end architecture;
