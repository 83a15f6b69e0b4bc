-- Checks placed in entity statement parts, as interface-checking IP does: a concurrent assertion and a
-- passive process in the entity that watch the ports of every architecture, a postponed concurrent
-- assertion, a passive concurrent procedure call, and generics validated at elaboration by assertions.
library ieee;
use ieee.std_logic_1164.all;

entity handshake_fifo is
  generic (depth : positive := 4; width : positive := 8);
  port (clk : in std_logic; push, pop : in std_logic; full, empty : out std_logic;
        din : in std_logic_vector(width - 1 downto 0); dout : out std_logic_vector(width - 1 downto 0));
  procedure watch_x(signal s : in std_logic; name : string) is
  begin
    loop
      wait on s;
      assert s /= 'X' report name & " went X at " & time'image(now) severity warning;
    end loop;
  end procedure;
begin
  assert depth >= 2 report "depth must be at least 2" severity failure;
  postponed assert not (push = '1' and pop = '1' and now > 0 ns and clk = '1')
    report "push and pop together at " & time'image(now) severity note;
  protocol : process (clk)
  begin
    if rising_edge(clk) and push = '1' and full = '1' then
      report "push while full at " & time'image(now) severity error;
    end if;
  end process;
  watch_x(push, "push");
end entity;

architecture rtl of handshake_fifo is
  type mem_t is array (0 to depth - 1) of std_logic_vector(width - 1 downto 0);
  signal mem : mem_t;
  signal count : natural range 0 to depth := 0;
  signal rd, wr : natural range 0 to depth - 1 := 0;
begin
  full <= '1' when count = depth else '0';
  empty <= '1' when count = 0 else '0';
  dout <= mem(rd);
  process (clk)
    variable n : natural range 0 to depth;
  begin
    if rising_edge(clk) then
      n := count;
      if push = '1' and n < depth then
        mem(wr) <= din;
        wr <= (wr + 1) mod depth;
        n := n + 1;
      end if;
      if pop = '1' and count > 0 then
        rd <= (rd + 1) mod depth;
        n := n - 1;
      end if;
      count <= n;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, push, pop, full, empty : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0) := x"00";
begin
  dut : entity work.handshake_fifo generic map (depth => 3) port map (clk, push, pop, full, empty, din, dout);

  process
    procedure cycle is
    begin
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end procedure;
  begin
    push <= '1';
    for i in 1 to 4 loop
      din <= std_logic_vector(to_unsigned(i * 16, 8));
      cycle;
    end loop;
    report "full " & std_logic'image(full) & " first out " & to_hstring(dout);
    pop <= '1';
    cycle;
    push <= '0';
    cycle;
    report "after pops: out " & to_hstring(dout) & " empty " & std_logic'image(empty);
    push <= 'X';
    wait for 1 ns;
    push <= '0';
    pop <= '0';
    wait;
  end process;
end architecture;
