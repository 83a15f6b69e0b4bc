-- Guarded blocks over record and array-of-records signals, whose implied processes wait on the guard and on
-- every element of the composite they assign, beside a clocked checker: several of them resume in the delta
-- of each clock edge.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is end;

architecture sim of tb is
  type pkt_t is record
    tag  : std_logic_vector(3 downto 0);
    body_word : unsigned(7 downto 0);
  end record;
  type pkts_t is array (0 to 2) of pkt_t;
  signal clk     : std_logic := '0';
  signal enable  : boolean := false;
  signal d       : pkt_t := (x"0", x"00");
  signal ds      : pkts_t := (others => (x"0", x"00"));
  signal q       : pkt_t := (x"0", x"00");
  signal qs      : pkts_t := (others => (x"0", x"00"));
  signal lt      : pkt_t := (x"0", x"00");
  signal sum     : natural := 0;
begin
  clk <= not clk after 5 ns when now < 200 ns;

  reg : block (clk'event and clk = '1' and enable)
  begin
    q <= guarded d;
    qs <= guarded ds;
  end block;

  latch : block (enable)
  begin
    lt <= guarded ds(2);
  end block;

  stimulus : process (clk)
    variable n : natural := 0;
  begin
    if falling_edge(clk) then
      n := n + 1;
      enable <= n mod 5 /= 0;
      d <= (std_logic_vector(to_unsigned(n mod 16, 4)), to_unsigned(n * 7 mod 256, 8));
      ds(n mod 3) <= (std_logic_vector(to_unsigned((n + 1) mod 16, 4)), to_unsigned(n * 3 mod 256, 8));
    end if;
  end process;

  check : process (clk)
  begin
    if rising_edge(clk) then
      sum <= sum + to_integer(q.body_word) + to_integer(qs(0).body_word) + to_integer(unsigned(lt.tag));
    end if;
  end process;

  final : process
  begin
    wait for 205 ns;
    report "q " & to_hstring(q.tag) & " " & to_hstring(q.body_word) & " lt " & to_hstring(lt.tag) & " " &
      to_hstring(qs(2).body_word) & " sum " & natural'image(sum);
    wait;
  end process;
end architecture;
