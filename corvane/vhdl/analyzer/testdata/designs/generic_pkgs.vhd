-- Generic packages, package instances and entities with generic types.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gen_fifo_pkg is
  generic (
    type element_t;
    DEPTH : positive;
    INIT_VAL : element_t
  );
  type storage_t is array (0 to DEPTH - 1) of element_t;
  type fifo_t is record
    data  : storage_t;
    head  : natural range 0 to DEPTH - 1;
    tail  : natural range 0 to DEPTH - 1;
    count : natural range 0 to DEPTH;
  end record;
  constant EMPTY_FIFO : fifo_t := (data => (others => INIT_VAL), head => 0, tail => 0, count => 0);
  procedure push (variable f : inout fifo_t; e : in element_t);
  procedure pop (variable f : inout fifo_t; e : out element_t);
  function is_full (f : fifo_t) return boolean;
end package gen_fifo_pkg;

package body gen_fifo_pkg is
  procedure push (variable f : inout fifo_t; e : in element_t) is
  begin
    assert f.count < DEPTH report "push on a full fifo" severity failure;
    f.data(f.tail) := e;
    f.tail := (f.tail + 1) mod DEPTH;
    f.count := f.count + 1;
  end procedure;

  procedure pop (variable f : inout fifo_t; e : out element_t) is
  begin
    assert f.count > 0 report "pop on an empty fifo" severity failure;
    e := f.data(f.head);
    f.head := (f.head + 1) mod DEPTH;
    f.count := f.count - 1;
  end procedure;

  function is_full (f : fifo_t) return boolean is
  begin
    return f.count = DEPTH;
  end function;
end package body gen_fifo_pkg;

package gen_math_pkg is
  generic (WIDTH : positive := 8);
  subtype word_t is integer range 0 to 2 ** WIDTH - 1;
  constant MAX_WORD : word_t := word_t'high;
  function wrap_add (a, b : word_t) return word_t;
end package;

package body gen_math_pkg is
  function wrap_add (a, b : word_t) return word_t is
  begin
    return (a + b) mod (MAX_WORD + 1);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package byte_fifo_pkg is new work.gen_fifo_pkg
  generic map (element_t => std_logic_vector(7 downto 0), DEPTH => 16, INIT_VAL => x"00");

package int_fifo_pkg is new work.gen_fifo_pkg
  generic map (element_t => integer, DEPTH => 4, INIT_VAL => 0);

package math12_pkg is new work.gen_math_pkg generic map (WIDTH => 12);

library ieee;
use ieee.std_logic_1164.all;

entity generic_mux is
  generic (
    type data_t;
    N : positive := 2
  );
  port (
    sel  : in  natural range 0 to N - 1;
    din0 : in  data_t;
    din1 : in  data_t;
    dout : out data_t
  );
end entity;

architecture rtl of generic_mux is
begin
  dout <= din0 when sel = 0 else din1;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity generic_reg is
  generic (type data_t; RESET_VALUE : data_t);
  port (clk, rst : in std_logic; d : in data_t; q : out data_t);
end entity;

architecture rtl of generic_reg is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        q <= RESET_VALUE;
      else
        q <= d;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.byte_fifo_pkg.all;

entity fifo_user is
  port (
    clk  : in  std_logic;
    din  : in  std_logic_vector(7 downto 0);
    put  : in  std_logic;
    get  : in  std_logic;
    dout : out std_logic_vector(7 downto 0);
    sel  : in  natural range 0 to 1;
    mux_out : out unsigned(3 downto 0);
    total : out natural
  );
end entity;

architecture rtl of fifo_user is
  package local_math is new work.gen_math_pkg generic map (WIDTH => 4);
  signal rq : std_logic_vector(7 downto 0);
  signal counter : work.math12_pkg.word_t := 0;
begin
  process (clk)
    variable f : fifo_t := EMPTY_FIFO;
    variable e : std_logic_vector(7 downto 0);
    variable ints : work.int_fifo_pkg.fifo_t := work.int_fifo_pkg.EMPTY_FIFO;
    variable n : integer;
  begin
    if rising_edge(clk) then
      if put = '1' and not is_full(f) then
        push(f, din);
        work.int_fifo_pkg.push(ints, to_integer(unsigned(din)));
      end if;
      if get = '1' and f.count > 0 then
        pop(f, e);
        dout <= e;
        work.int_fifo_pkg.pop(ints, n);
        total <= n;
      end if;
      counter <= work.math12_pkg.wrap_add(counter, local_math.MAX_WORD);
    end if;
  end process;

  mux : entity work.generic_mux
    generic map (data_t => unsigned(3 downto 0), N => 2)
    port map (sel => sel, din0 => unsigned(din(3 downto 0)), din1 => unsigned(din(7 downto 4)), dout => mux_out);

  reg : entity work.generic_reg
    generic map (data_t => std_logic_vector(7 downto 0), RESET_VALUE => (others => '0'))
    port map (clk => clk, rst => '0', d => din, q => rq);
end architecture;
