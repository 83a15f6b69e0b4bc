-- Record elements, indexed and sliced names, attributes and protected-type methods in statements.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package idioms_pkg is
  type rec_t is record
    data : std_logic_vector(7 downto 0);
    valid : std_logic;
  end record;
  type rec_array_t is array (natural range <>) of rec_t;
  type matrix_t is array (0 to 3) of std_logic_vector(7 downto 0);
  type state_t is (idle, busy, done);
  type int_ptr is access integer;
  constant DATA_WIDTH : positive := 8;
  type counter_t is protected
    procedure inc;
    impure function get return natural;
  end protected;
  function reverse (v : std_logic_vector) return std_logic_vector;
end package;

package body idioms_pkg is
  type counter_t is protected body
    variable n : natural := 0;
    procedure inc is begin n := n + 1; end procedure;
    impure function get return natural is begin return n; end function;
  end protected body;

  function reverse (v : std_logic_vector) return std_logic_vector is
    variable result : std_logic_vector(v'range);
    alias rv : std_logic_vector(v'reverse_range) is v;
  begin
    for i in rv'range loop
      result(i) := rv(i);
    end loop;
    return result;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.idioms_pkg.all;

entity idioms is
  port (clk, rst : in std_logic; din : in std_logic_vector(DATA_WIDTH - 1 downto 0); dout : out std_logic_vector(DATA_WIDTH - 1 downto 0));
end entity;

architecture rtl of idioms is
  signal regs : rec_array_t(0 to 3);
  signal m : matrix_t;
  signal state : state_t;
  signal count : unsigned(3 downto 0);
  shared variable counter : counter_t;
  alias low_nibble : std_logic_vector(3 downto 0) is din(3 downto 0);
begin
  process (clk, rst)
    variable l : line;
    variable p : int_ptr := new integer'(3);
    variable idx : integer;
  begin
    if rst = '1' then
      regs <= (others => (data => (others => '0'), valid => '0'));
      state <= idle;
      count <= (others => '0');
    elsif rising_edge(clk) then
      regs(0).data <= din;
      regs(1).data(3 downto 0) <= low_nibble;
      m(1)(2) <= regs(0).valid;
      idx := to_integer(unsigned(din(din'high downto din'low + 4)));
      dout <= std_logic_vector(to_unsigned(idx, dout'length));
      count <= count + 1;
      if state = state_t'high then
        state <= state_t'val(0);
      else
        state <= state_t'succ(state);
      end if;
      p.all := p.all + state_t'pos(state);
      counter.inc;
      write(l, string'("count ") & integer'image(counter.get) & " " & integer'image(p.all));
      write(l, regs(0).data'length);
      if clk'event and clk'last_value = '0' then
        writeline(output, l);
      end if;
      dout(dout'left) <= reverse(din)(0);
      regs(2) <= regs(1);
      report "width " & integer'image(din'length) & " at " & time'image(now);
    end if;
  end process;
end architecture;
