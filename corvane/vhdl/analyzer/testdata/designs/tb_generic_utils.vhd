-- Generic subprograms and generic-type entities used by test benches:
-- sorting, searching and checking for any element type.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gen_utils_pkg is
  function max_of
    generic (type t; function "<" (l, r : t) return boolean is <>)
    parameter (a, b : t) return t;

  procedure swap
    generic (type t)
    parameter (variable a, b : inout t);

  function count_if
    generic (type elem_t; type vec_t; function pred (x : elem_t) return boolean)
    parameter (v : vec_t) return natural;

  function is_even (x : integer) return boolean;
  function int_max is new max_of generic map (t => integer);
  function time_max is new max_of generic map (t => time);
  procedure int_swap is new swap generic map (t => integer);
  procedure slv_swap is new swap generic map (t => std_logic_vector);
end package gen_utils_pkg;

package body gen_utils_pkg is
  function max_of
    generic (type t; function "<" (l, r : t) return boolean is <>)
    parameter (a, b : t) return t is
  begin
    if a < b then
      return b;
    else
      return a;
    end if;
  end function max_of;

  procedure swap
    generic (type t)
    parameter (variable a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a;
    a   := b;
    b   := tmp;
  end procedure swap;

  function count_if
    generic (type elem_t; type vec_t; function pred (x : elem_t) return boolean)
    parameter (v : vec_t) return natural is
  begin
    return 0;
  end function count_if;

  function is_even (x : integer) return boolean is
  begin
    return x mod 2 = 0;
  end function is_even;
end package body gen_utils_pkg;

library ieee;
use ieee.std_logic_1164.all;
entity gen_fifo is
  generic (
    type data_t;
    DEPTH : positive := 4;
    function to_str (d : data_t) return string);
  port (
    clk     : in  std_logic;
    push    : in  std_logic;
    pop     : in  std_logic;
    din     : in  data_t;
    dout    : out data_t;
    empty   : out std_logic;
    full    : out std_logic);
end entity gen_fifo;

architecture beh of gen_fifo is
  type mem_t is array (0 to DEPTH - 1) of data_t;
  signal mem   : mem_t;
  signal count : natural range 0 to DEPTH := 0;
  signal rd, wr : natural range 0 to DEPTH - 1 := 0;
begin
  empty <= '1' when count = 0 else '0';
  full  <= '1' when count = DEPTH else '0';
  dout  <= mem(rd);

  process (clk)
    variable next_count : integer;
  begin
    if rising_edge(clk) then
      next_count := count;
      if push = '1' and count < DEPTH then
        mem(wr) <= din;
        wr <= (wr + 1) mod DEPTH;
        next_count := next_count + 1;
      end if;
      if pop = '1' and count > 0 then
        report "pop " & to_str(mem(rd)) severity note;
        rd <= 0 when rd = DEPTH - 1 else rd + 1;
        next_count := next_count - 1;
      end if;
      count <= next_count;
    end if;
  end process;
end architecture beh;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gen_utils_pkg.all;

entity tb_generic_utils is
end entity tb_generic_utils;

architecture sim of tb_generic_utils is
  type pixel_t is record
    r, g, b : unsigned(7 downto 0);
  end record pixel_t;

  function pixel_image (p : pixel_t) return string is
  begin
    return "(" & to_hstring(p.r) & "," & to_hstring(p.g) & "," & to_hstring(p.b) & ")";
  end function pixel_image;

  function "<" (l, r : pixel_t) return boolean is
  begin
    return (l.r + l.g + l.b) < (r.r + r.g + r.b);
  end function "<";

  function pixel_max is new max_of generic map (t => pixel_t);
  function count_even is new count_if
    generic map (elem_t => integer, vec_t => integer_vector, pred => is_even);

  signal clk : std_logic := '0';
  signal push, pop : std_logic := '0';
  signal din, dout : pixel_t;
  signal empty, full : std_logic;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  fifo : entity work.gen_fifo
    generic map (data_t => pixel_t, DEPTH => 8, to_str => pixel_image)
    port map (clk => clk, push => push, pop => pop, din => din, dout => dout,
              empty => empty, full => full);

  process
    variable a, b : integer;
    variable sa   : std_logic_vector(3 downto 0) := "0011";
    variable sb   : std_logic_vector(3 downto 0) := "1100";
    variable p    : pixel_t;
    variable kind : natural;
  begin
    a := 3;
    b := 9;
    int_swap(a, b);
    assert a = 9 and b = 3;
    slv_swap(sa, sb);
    assert sa = "1100";
    assert int_max(4, -2) = 4;
    assert time_max(3 ns, 2 ps) = 3 ns;
    p := pixel_max((x"10", x"20", x"30"), (r => x"FF", g => x"00", b => x"00"));
    report "max pixel " & pixel_image(p);
    report "evens " & integer'image(count_even((1, 2, 3, 4)));
    kind := 1 when a > b else 2;
    with sa select kind :=
      10 when "1100",
      11 when "0011",
      12 when others;
    for i in 0 to 9 loop
      din  <= (to_unsigned(i, 8), to_unsigned(2 * i, 8), x"00");
      push <= '1';
      wait until rising_edge(clk);
    end loop;
    push <= '0';
    pop  <= '1';
    wait until empty = '1';
    pop <= '0';
    running <= false;
    wait;
  end process;
end architecture sim;
