-- A FIFO protocol checker in the design: writing into a full FIFO is a
-- bug of the surrounding logic, caught by a concurrent assertion with
-- severity failure, which ends the run with an error status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity small_fifo is
  generic (DEPTH : positive := 4);
  port (clk, wr, rd : in std_logic; din : in unsigned(7 downto 0); dout : out unsigned(7 downto 0);
        full, empty : out std_logic);
end entity;

architecture rtl of small_fifo is
  type mem_t is array (0 to DEPTH - 1) of unsigned(7 downto 0);
  signal mem : mem_t;
  signal count, head : natural range 0 to DEPTH := 0;
  signal full_i : std_logic;
begin
  full_i <= '1' when count = DEPTH else '0';
  full <= full_i;
  empty <= '1' when count = 0 else '0';
  dout <= mem(head);

  no_overflow : assert not (rising_edge(clk) and wr = '1' and full_i = '1' and rd = '0')
    report "write into full FIFO, data " & to_hstring(din) & " lost"
    severity failure;

  process (clk)
    variable c : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      c := count;
      if rd = '1' and c > 0 then
        head <= (head + 1) mod DEPTH;
        c := c - 1;
      end if;
      if wr = '1' and count < DEPTH then
        mem((head + count) mod DEPTH) <= din;
        c := c + 1;
      end if;
      count <= c;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, wr, rd, full, empty : std_logic := '0';
  signal din, dout : unsigned(7 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns;
  dut : entity work.small_fifo generic map (4) port map (clk, wr, rd, din, dout, full, empty);

  process
  begin
    for i in 1 to 6 loop
      wr <= '1';
      din <= to_unsigned(16 * i + i, 8);
      rd <= '1' when i = 2 else '0';
      wait until rising_edge(clk);
      wait for 1 ns;
      report "wrote " & integer'image(i) & " full " & std_logic'image(full) & " head " & to_hstring(dout);
    end loop;
    report "not reached";
    wait;
  end process;
end architecture;
