-- A FIFO entity generic in its element type (generic type plus a default
-- value and an image function as generic subprogram), instantiated for a
-- packet-header record and for integer; the bench streams through both.
library ieee;
use ieee.std_logic_1164.all;

entity typed_fifo is
  generic (
    type element_t;
    EMPTY_VALUE : element_t;
    DEPTH : positive;
    function image(e : element_t) return string);
  port (
    clk : in std_logic;
    push, pop : in boolean;
    din : in element_t;
    dout : out element_t;
    count : out natural);
end entity;

architecture ring of typed_fifo is
  type store_t is array (0 to DEPTH - 1) of element_t;
  signal store : store_t := (others => EMPTY_VALUE);
  signal head, tail : natural range 0 to DEPTH - 1 := 0;
  signal n : natural range 0 to DEPTH := 0;
begin
  count <= n;
  dout <= store(head) when n > 0 else EMPTY_VALUE;
  process (clk)
    variable next_n : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      next_n := n;
      if pop and n > 0 then
        head <= (head + 1) mod DEPTH;
        next_n := next_n - 1;
      end if;
      if push then
        if n = DEPTH then
          report "overflow, dropped " & image(din) severity warning;
        else
          store(tail) <= din;
          tail <= (tail + 1) mod DEPTH;
          next_n := next_n + 1;
        end if;
      end if;
      n <= next_n;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package packet_pkg is
  type kind_t is (data, control, idle);
  type header_t is record
    kind : kind_t;
    length : natural range 0 to 255;
    tag : std_logic_vector(3 downto 0);
  end record;
  constant NO_HEADER : header_t := (idle, 0, "0000");
  function image(h : header_t) return string;
  function image(i : integer) return string;
end package;

package body packet_pkg is
  function image(h : header_t) return string is
  begin
    return kind_t'image(h.kind) & "/" & integer'image(h.length) & "/" & to_hstring(h.tag);
  end function;
  function image(i : integer) return string is
  begin
    return integer'image(i);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.packet_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal hpush, hpop, ipush, ipop : boolean := false;
  signal hin, hout : header_t := NO_HEADER;
  signal iin, iout : integer := 0;
  signal hcount, icount : natural;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  headers : entity work.typed_fifo
    generic map (element_t => header_t, EMPTY_VALUE => NO_HEADER, DEPTH => 4, image => image)
    port map (clk, hpush, hpop, hin, hout, hcount);
  ints : entity work.typed_fifo
    generic map (element_t => integer, EMPTY_VALUE => -1, DEPTH => 8, image => image)
    port map (clk => clk, push => ipush, pop => ipop, din => iin, dout => iout, count => icount);

  process
    variable k : kind_t;
    variable total : integer := 0;
  begin
    -- five headers into a FIFO of four: the last is dropped
    for i in 0 to 4 loop
      wait until falling_edge(clk);
      k := kind_t'val(i mod 2);
      hin <= (k, 10 * i + 3, std_logic_vector(to_unsigned(i + 10, 4)));
      hpush <= true;
    end loop;
    wait until falling_edge(clk);
    hpush <= false;
    report "header fifo holds " & integer'image(hcount) & ", head " & image(hout);
    hpop <= true;
    while hcount > 0 loop
      wait until falling_edge(clk);
      report "popped towards " & image(hout);
    end loop;
    hpop <= false;
    -- the integer fifo: push and pop in the same cycles
    ipush <= true;
    for i in 1 to 12 loop
      iin <= i * i;
      ipop <= i > 3;
      wait until falling_edge(clk);
      if ipop then
        total := total + iout;
      end if;
    end loop;
    ipush <= false;
    report "integer fifo level " & integer'image(icount) & ", head " & image(iout)
      & ", sum popped so far " & integer'image(total);
    running <= false;
    wait;
  end process;
end architecture;
