-- Generic checkers that compare values of generic types with their
-- predefined equality: a delay-line checker entity, an in-order scoreboard
-- package, and a generic function counting matches.
library ieee;
use ieee.std_logic_1164.all;

package inorder_sb_pkg is
  generic (type item_t; DEPTH : positive := 32; function image (x : item_t) return string);
  type item_array_t is array (0 to DEPTH - 1) of item_t;

  type inorder_sb_t is protected
    procedure expect (x : item_t);
    procedure actual (x : item_t);
    impure function matches return natural;
    impure function mismatches return natural;
    impure function pending return natural;
  end protected inorder_sb_t;

  function count_equal (v : item_array_t; x : item_t; n : natural) return natural;
end package inorder_sb_pkg;

package body inorder_sb_pkg is
  function count_equal (v : item_array_t; x : item_t; n : natural) return natural is
    variable c : natural := 0;
  begin
    for i in 0 to n - 1 loop
      if v(i) = x then
        c := c + 1;
      end if;
    end loop;
    return c;
  end function count_equal;

  type inorder_sb_t is protected body
    variable fifo      : item_array_t;
    variable rd, wr    : natural range 0 to DEPTH - 1 := 0;
    variable count     : natural range 0 to DEPTH := 0;
    variable n_match   : natural := 0;
    variable n_mismatch : natural := 0;

    procedure expect (x : item_t) is
    begin
      assert count < DEPTH report "scoreboard full" severity failure;
      fifo(wr) := x;
      wr := (wr + 1) mod DEPTH;
      count := count + 1;
    end procedure expect;

    procedure actual (x : item_t) is
      variable e : item_t;
    begin
      if count = 0 then
        n_mismatch := n_mismatch + 1;
        report "unexpected " & image(x) severity error;
        return;
      end if;
      e := fifo(rd);
      rd := (rd + 1) mod DEPTH;
      count := count - 1;
      if e = x then
        n_match := n_match + 1;
      elsif e /= x then
        n_mismatch := n_mismatch + 1;
        report "expected " & image(e) & ", got " & image(x) severity error;
      end if;
    end procedure actual;

    impure function matches return natural is
    begin
      return n_match;
    end function matches;

    impure function mismatches return natural is
    begin
      return n_mismatch;
    end function mismatches;

    impure function pending return natural is
    begin
      return count;
    end function pending;
  end protected body inorder_sb_t;
end package body inorder_sb_pkg;

library ieee;
use ieee.std_logic_1164.all;

entity delay_checker is
  generic (
    type data_t;
    LATENCY : positive := 2;
    IDLE    : data_t);
  port (
    clk      : in  std_logic;
    din      : in  data_t;
    dout     : in  data_t;
    error_o  : out boolean);
end entity delay_checker;

architecture beh of delay_checker is
  type line_t is array (1 to LATENCY) of data_t;
  signal delay_line : line_t := (others => IDLE);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      delay_line <= din & delay_line(1 to LATENCY - 1);
      error_o <= delay_line(LATENCY) /= dout and delay_line(LATENCY) /= IDLE;
    end if;
  end process;
end architecture beh;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb_generic_checkers is
end entity tb_generic_checkers;

architecture sim of tb_generic_checkers is
  type beat_t is record
    data : std_logic_vector(7 downto 0);
    last : std_logic;
  end record beat_t;

  function beat_image (b : beat_t) return string is
  begin
    return to_hstring(b.data) & "/" & to_string(b.last);
  end function beat_image;

  package beat_sb_pkg is new work.inorder_sb_pkg
    generic map (item_t => beat_t, DEPTH => 16, image => beat_image);
  package int_sb_pkg is new work.inorder_sb_pkg
    generic map (item_t => integer, image => integer'image);

  shared variable beat_sb : beat_sb_pkg.inorder_sb_t;
  shared variable int_sb  : int_sb_pkg.inorder_sb_t;

  constant IDLE_BEAT : beat_t := (x"00", '0');
  signal clk       : std_logic := '0';
  signal din, dout : beat_t := IDLE_BEAT;
  signal err       : boolean;
  signal running   : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  chk : entity work.delay_checker
    generic map (data_t => beat_t, LATENCY => 2, IDLE => IDLE_BEAT)
    port map (clk => clk, din => din, dout => dout, error_o => err);

  dout <= din'delayed(20 ns);

  stim : process
    variable b : beat_t;
    variable arr : int_sb_pkg.item_array_t := (others => 0);
  begin
    for i in 1 to 8 loop
      b := (std_logic_vector(to_unsigned(i, 8)), '0');
      if i = 8 then
        b.last := '1';
      end if;
      beat_sb.expect(b);
      int_sb.expect(i);
      din <= b;
      wait until rising_edge(clk);
      beat_sb.actual(b);
      int_sb.actual(i);
      arr(i) := i mod 3;
    end loop;
    assert beat_sb.mismatches = 0 and int_sb.pending = 0;
    report "zeros: " & integer'image(int_sb_pkg.count_equal(arr, 0, 9));
    running <= false;
    wait;
  end process stim;
end architecture sim;
