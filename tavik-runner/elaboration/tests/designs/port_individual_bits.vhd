library ieee;
use ieee.std_logic_1164.all;

entity reg8 is
  port (clk  : in std_logic;
        d    : in std_logic_vector(7 downto 0);
        q    : out std_logic_vector(7 downto 0);
        pins : inout std_logic_vector(1 downto 0));
end entity reg8;

architecture rtl of reg8 is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= d;
    end if;
  end process;
  pins <= "0Z";
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  component reg8 is
    port (clk  : in std_logic;
          d    : in std_logic_vector(7 downto 0);
          q    : out std_logic_vector(7 downto 0);
          pins : inout std_logic_vector(1 downto 0));
  end component reg8;
  signal clk : std_logic := '0';
  signal a, b : std_logic;
  signal c : std_logic_vector(5 downto 0);
  signal q0, q7 : std_logic;
  signal qm : std_logic_vector(5 downto 0);
  signal eq : std_logic_vector(0 to 7);
  signal sda, scl : std_logic := 'H';
  signal bus2 : std_logic_vector(3 downto 0);
begin
  -- Bits of a component's ports mapped one by one, in any order.
  u : component reg8
    port map (clk => clk, d(0) => a, d(1) => b, d(7 downto 2) => c,
              q(0) => q0, q(6 downto 1) => qm, q(7) => q7, pins(1) => sda, pins(0) => scl);

  -- The same with an entity instance, with a reversed actual and parts of a bus.
  e : entity work.reg8
    port map (clk => clk, d(7 downto 4) => c(3 downto 0), d(3) => '1', d(2 downto 0) => "010",
              q(7 downto 4) => eq(4 to 7), q(3 downto 0) => eq(0 to 3),
              pins(1 downto 0) => bus2(2 downto 1));
  bus2 <= "HHHH";

  process
  begin
    a <= '1';
    b <= '0';
    c <= "101011";
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "q0=" & std_logic'image(q0) & " q7=" & std_logic'image(q7) & " qm=" & to_string(qm);
    report "eq=" & to_string(eq) & " sda=" & std_logic'image(sda) & " scl=" & std_logic'image(scl) &
           " bus2=" & to_string(bus2);
    wait;
  end process;
end architecture sim;
