library ieee;
use ieee.std_logic_1164.all;

package axis_pkg is
  type axis_t is record
    valid : std_logic;
    last  : std_logic;
    data  : std_logic_vector(7 downto 0);
  end record axis_t;
end package axis_pkg;

library ieee;
use ieee.std_logic_1164.all;
use work.axis_pkg.all;

entity axis_pass is
  port (clk : in std_logic; s : in axis_t; m : out axis_t; ready : inout std_logic);
end entity axis_pass;

architecture rtl of axis_pass is
begin
  ready <= 'H';
  process (clk)
  begin
    if rising_edge(clk) then
      m.valid <= s.valid;
      m.last <= s.last;
      m.data <= not s.data;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.axis_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  component axis_pass is
    port (clk : in std_logic; s : in axis_t; m : out axis_t; ready : inout std_logic);
  end component axis_pass;
  signal clk : std_logic := '0';
  signal in_valid, in_last, out_valid, out_last : std_logic := '0';
  signal in_data, out_data, e_data : std_logic_vector(7 downto 0) := x"00";
  signal rdy : std_logic_vector(1 downto 0);
  signal open_last : std_logic;
begin
  u : component axis_pass
    port map (clk => clk, s.valid => in_valid, s.last => in_last, s.data => in_data,
              m.valid => out_valid, m.data => out_data, m.last => out_last, ready => rdy(0));
  e : entity work.axis_pass
    port map (clk => clk, s.valid => in_valid, s.data(7 downto 4) => in_data(3 downto 0), s.data(3 downto 0) => in_data(7 downto 4),
              s.last => '1', m.data => e_data, m.valid => rdy(1), m.last => open_last, ready => rdy(1));
  process
  begin
    in_valid <= '1';
    in_last <= '1';
    in_data <= x"3c";
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "valid=" & std_logic'image(out_valid) & " last=" & std_logic'image(out_last) & " data=" &
           to_hstring(out_data) & " e_data=" & to_hstring(e_data) & " rdy=" & to_string(rdy);
    wait;
  end process;
end architecture sim;
