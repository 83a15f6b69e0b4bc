-- Instruction memory filled from a hex image when `load` rises: one word a line, `@ADDR` lines
-- move the load address, `#` lines are comments.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.rv_pkg.all;

architecture rom_file of rv_imem is
  signal mem : word_array_t(0 to DEPTH - 1) := (others => (others => '0'));
begin
  loader : process
    file f        : text;
    variable l    : line;
    variable w    : word_t;
    variable a    : std_ulogic_vector(15 downto 0);
    variable good : boolean;
    variable ch   : character;
    variable idx  : natural;
    variable st   : file_open_status;
    variable n    : natural;
  begin
    wait until load = '1';
    file_open(st, f, INIT_FILE, read_mode);
    assert st = open_ok report "cannot open " & INIT_FILE severity failure;
    idx := 0;
    n   := 0;
    while not endfile(f) loop
      readline(f, l);
      next when l'length = 0;
      if l(l'left) = '#' then
        next;
      elsif l(l'left) = '@' then
        read(l, ch);
        hread(l, a, good);
        assert good report "bad address line" severity error;
        idx := to_integer(unsigned(a));
      else
        hread(l, w, good);
        assert good report "bad data line" severity error;
        if good and idx < DEPTH then
          mem(idx) <= w;
          idx := idx + 1;
          n   := n + 1;
        end if;
      end if;
    end loop;
    file_close(f);
    report "imem: loaded " & integer'image(n) & " words from " & INIT_FILE;
    wait;
  end process loader;

  data <= mem(to_integer(unsigned(addr)));
end architecture rom_file;
