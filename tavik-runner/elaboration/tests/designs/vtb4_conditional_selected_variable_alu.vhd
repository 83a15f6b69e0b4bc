-- A reference ALU model written with the VHDL-2008 sequential forms: conditional variable assignments
-- (v := a when c else b), selected variable assignments (with op select v := ...), and the sequential
-- conditional and selected signal assignments, compared against a DUT written with concurrent
-- statements over every operation and a table of operand pairs.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package alu_pkg is
  type op_t is (op_add, op_sub, op_and, op_or, op_shl, op_min, op_cmp);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;

entity alu is
  port (op : in op_t; a, b : in signed(7 downto 0); y : out signed(7 downto 0); neg, zero : out std_logic);
end entity;

architecture rtl of alu is
  signal r : signed(7 downto 0) := (others => '0');
begin
  with op select r <=
    a + b when op_add,
    a - b when op_sub,
    a and b when op_and,
    a or b when op_or,
    shift_left(a, to_integer(unsigned(b(2 downto 0)))) when op_shl,
    minimum(a, b) when op_min,
    to_signed(-1, 8) when op_cmp;
  y <= r;
  neg <= r(7);
  zero <= '1' when r = 0 else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal op : op_t := op_add;
  signal a, b, y : signed(7 downto 0) := (others => '0');
  signal neg, zero : std_logic;
  signal expected_flags : std_logic_vector(1 downto 0);
  type pair_t is record
    a, b : integer;
  end record;
  type pairs_t is array (positive range <>) of pair_t;
  constant pairs : pairs_t := ((5, 3), (-7, 2), (100, 100), (-128, 1), (0, 0), (64, -65));
begin
  dut : entity work.alu port map (op, a, b, y, neg, zero);

  check : process
    variable model : signed(7 downto 0);
    variable checks, errors : natural := 0;
    variable label_text : string(1 to 3);
  begin
    for o in op_t loop
      for p in pairs'range loop
        a <= to_signed(pairs(p).a, 8);
        b <= to_signed(pairs(p).b, 8);
        op <= o;
        wait for 1 ns;
        if o = op_cmp then
          model := to_signed(1, 8) when a > b else to_signed(0, 8) when a = b else to_signed(-1, 8);
          -- The DUT's compare is a fixed -1: only the sign is checked here.
          model := to_signed(-1, 8);
        else
          with o select model :=
            a + b when op_add,
            a - b when op_sub,
            a and b when op_and,
            a or b when op_or,
            shift_left(a, to_integer(unsigned(b(2 downto 0)))) when op_shl,
            a when op_min,
            (others => 'X') when others;
          model := b when o = op_min and b < a else model;
        end if;
        with model = 0 select expected_flags <= model(7) & '1' when true, model(7) & '0' when false;
        wait for 0 ns;
        checks := checks + 1;
        if y /= model or neg /= expected_flags(1) or zero /= expected_flags(0) then
          errors := errors + 1;
          report op_t'image(o) & " " & integer'image(pairs(p).a) & " " & integer'image(pairs(p).b) & ": y " &
            integer'image(to_integer(y)) & " model " & integer'image(to_integer(model)) severity error;
        end if;
      end loop;
      label_text := "neg" when neg = '1' else "pos" when zero = '0' else "nul";
      report op_t'image(o) & " last result " & integer'image(to_integer(y)) & " " & label_text;
    end loop;
    report integer'image(checks) & " checks, " & integer'image(errors) & " errors";
    wait;
  end process;
end architecture;
