-- A clocked FIFO entity whose element type and its image come from a generic package given to each
-- instance: one FIFO of bytes (std_logic_vector) and one of integers, written and read by a test bench
-- process over several clock cycles, the entity's storage and ports typed through the formal package.
library ieee;
use ieee.std_logic_1164.all;

package elem_pkg is
  generic (type elem_t; reset_value : elem_t; function image(x : elem_t) return string);
  type elem_array is array (natural range <>) of elem_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
entity fifo is
  generic (package e is new work.elem_pkg generic map (<>); depth : positive := 4);
  port (
    clk : in std_logic;
    push, pop : in boolean;
    din : in e.elem_t;
    dout : out e.elem_t;
    count : out natural);
end entity;

architecture rtl of fifo is
  signal mem : e.elem_array(0 to depth - 1) := (others => e.reset_value);
  signal rd, wr, n : natural := 0;
begin
  dout <= mem(rd);
  count <= n;
  process (clk)
    variable next_n : natural;
  begin
    if rising_edge(clk) then
      next_n := n;
      if push and n < depth then
        mem(wr) <= din;
        wr <= (wr + 1) mod depth;
        next_n := next_n + 1;
      end if;
      if pop and n > 0 then
        rd <= (rd + 1) mod depth;
        next_n := next_n - 1;
      end if;
      n <= next_n;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;

architecture sim of tb is
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function byte_of(n : natural) return std_logic_vector is
    variable r : std_logic_vector(7 downto 0);
    variable v : natural := n;
  begin
    for k in 0 to 7 loop
      if v mod 2 = 1 then
        r(k) := '1';
      else
        r(k) := '0';
      end if;
      v := v / 2;
    end loop;
    return r;
  end function;
  package bytes is new work.elem_pkg generic map (elem_t => std_logic_vector(7 downto 0), reset_value => x"00",
                                                  image => to_hstring);
  package ints is new work.elem_pkg generic map (elem_t => integer, reset_value => -1, image => int_image);
  signal clk : std_logic := '0';
  signal push, pop : boolean := false;
  signal bin, bout : std_logic_vector(7 downto 0);
  signal iin, iout : integer;
  signal bcount, icount : natural;
begin
  clk <= not clk after 5 ns when now < 200 ns;
  fb : entity work.fifo generic map (e => bytes) port map (clk, push, pop, bin, bout, bcount);
  fi : entity work.fifo generic map (e => ints, depth => 3) port map (clk, push, pop, iin, iout, icount);

  process
  begin
    for i in 1 to 5 loop
      push <= true;
      bin <= byte_of(i * 17);
      iin <= i * 100;
      wait until rising_edge(clk);
    end loop;
    push <= false;
    wait until rising_edge(clk);
    report "counts " & integer'image(bcount) & " " & integer'image(icount);
    pop <= true;
    for i in 1 to 5 loop
      wait until falling_edge(clk);
      report "out " & bytes.image(bout) & " " & ints.image(iout) & " counts " & integer'image(bcount) & " " &
             integer'image(icount);
    end loop;
    wait;
  end process;
end architecture;
