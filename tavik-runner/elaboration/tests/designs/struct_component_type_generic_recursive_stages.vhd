library ieee;
use ieee.std_logic_1164.all;
entity reg is
  generic (type t; rst_v : t);
  port (clk, rst : in std_logic; d : in t; q : out t);
end entity;
architecture a of reg is
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then q <= rst_v; else q <= d; end if;
    end if;
  end process;
  process begin
    report "reg at " & reg'instance_name;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity stage is
  generic (lvl : natural; w : positive);
  port (clk, rst : in std_logic; d : in std_logic_vector(w - 1 downto 0); q : out std_logic_vector(w - 1 downto 0));
end entity;
architecture a of stage is
  component reg is
    generic (type t; rst_v : t);
    port (clk, rst : in std_logic; d : in t; q : out t);
  end component;
  signal mid : std_logic_vector(w - 1 downto 0);
begin
  g : if lvl = 0 generate
    r : reg generic map (t => std_logic_vector(w - 1 downto 0), rst_v => (others => '1')) port map (clk, rst, d, q);
  else generate
    s : entity work.stage generic map (lvl => lvl - 1, w => w) port map (clk, rst, d, mid);
    r : reg generic map (t => std_logic_vector(w - 1 downto 0), rst_v => (others => '0')) port map (clk, rst, mid, q);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture t of tb is
  signal clk, rst : std_logic := '0';
  signal d, q : std_logic_vector(3 downto 0) := "0000";
begin
  top : entity work.stage generic map (lvl => 4, w => 4) port map (clk, rst, d, q);
  process
    procedure tick is
    begin
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    end procedure;
  begin
    rst <= '1'; tick; rst <= '0';
    report "after reset q=" & to_string(q);
    d <= "1010";
    for k in 1 to 6 loop
      tick;
      report "tick " & integer'image(k) & " q=" & to_string(q);
    end loop;
    wait;
  end process;
end architecture;
