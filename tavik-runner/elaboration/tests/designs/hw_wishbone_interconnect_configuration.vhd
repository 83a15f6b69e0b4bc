-- Wishbone master, address decoder and register slaves bound through components and a configuration.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity wb_regs is
  generic (BASE : natural; NREGS : positive := 4; WAIT_STATES : natural := 0);
  port (clk, rst : in std_logic;
        cyc, stb, we : in std_logic; adr : in std_logic_vector(7 downto 0);
        dat_i : in std_logic_vector(31 downto 0); dat_o : out std_logic_vector(31 downto 0); ack : out std_logic);
end entity;

architecture rtl of wb_regs is
  type regs_t is array (0 to NREGS - 1) of std_logic_vector(31 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  signal waits : natural range 0 to WAIT_STATES := 0;
  signal ack_i : std_logic := '0';
begin
  ack <= ack_i;
  process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      ack_i <= '0';
      if rst = '1' then
        regs <= (others => (others => '0'));
        waits <= 0;
      elsif cyc = '1' and stb = '1' and ack_i = '0' then
        if waits < WAIT_STATES then
          waits <= waits + 1;
        else
          waits <= 0;
          idx := (to_integer(unsigned(adr)) - BASE) mod NREGS;
          if we = '1' then
            regs(idx) <= dat_i;
          end if;
          dat_o <= std_logic_vector(unsigned(regs(idx)) + BASE);
          ack_i <= '1';
        end if;
      end if;
    end if;
  end process;
end architecture;

architecture inverted of wb_regs is
begin
  process (clk) begin
    if rising_edge(clk) then
      ack <= cyc and stb and not ack;
      dat_o <= not dat_i;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity wb_system is
end entity;

architecture sim of wb_system is
  component wb_slave is
    generic (BASE : natural; NREGS : positive := 4; WAIT_STATES : natural := 0);
    port (clk, rst : in std_logic;
          cyc, stb, we : in std_logic; adr : in std_logic_vector(7 downto 0);
          dat_i : in std_logic_vector(31 downto 0); dat_o : out std_logic_vector(31 downto 0); ack : out std_logic);
  end component;
  type data_array is array (natural range <>) of std_logic_vector(31 downto 0);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal cyc, stb, we : std_logic := '0';
  signal adr : std_logic_vector(7 downto 0);
  signal dat_w : std_logic_vector(31 downto 0);
  signal stbs, acks : std_logic_vector(0 to 1);
  signal dats : data_array(0 to 1);
  signal dat_r : std_logic_vector(31 downto 0);
  signal ack : std_logic;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  rst <= '0' after 12 ns;

  stbs(0) <= stb when adr(7 downto 4) = x"0" else '0';
  stbs(1) <= stb when adr(7 downto 4) = x"1" else '0';
  with adr(7 downto 4) select dat_r <=
    dats(0) when x"0",
    dats(1) when x"1",
    (others => 'X') when others;
  ack <= acks(0) or acks(1);

  s0 : wb_slave generic map (BASE => 16#00#)
    port map (clk, rst, cyc, stbs(0), we, adr, dat_w, dats(0), acks(0));
  s1 : wb_slave generic map (BASE => 16#10#, NREGS => 2)
    port map (clk, rst, cyc, stbs(1), we, adr, dat_w, dats(1), acks(1));

  master : process
    procedure bus_cycle(write : boolean; a : natural; d : std_logic_vector(31 downto 0) := (others => '0')) is
      variable cycles : natural := 0;
    begin
      wait until rising_edge(clk);
      cyc <= '1'; stb <= '1'; we <= '1' when write else '0';
      adr <= std_logic_vector(to_unsigned(a, 8)); dat_w <= d;
      loop
        wait until rising_edge(clk);
        cycles := cycles + 1;
        exit when ack = '1';
      end loop;
      cyc <= '0'; stb <= '0';
      if not write then
        report "read " & to_hstring(adr) & " = " & to_hstring(dat_r) & " after " & integer'image(cycles) & " cycles";
      end if;
    end procedure;
  begin
    wait until rst = '0';
    bus_cycle(true, 16#01#, x"0000_1234");
    bus_cycle(true, 16#11#, x"DEAD_0000");
    bus_cycle(true, 16#13#, x"0BAD_F00D");
    bus_cycle(false, 16#01#);
    bus_cycle(false, 16#11#);
    bus_cycle(false, 16#12#);
    bus_cycle(false, 16#02#);
    finished <= true;
    wait;
  end process;
end architecture;

configuration system_cfg of wb_system is
  for sim
    for s0 : wb_slave
      use entity work.wb_regs(rtl);
    end for;
    for s1 : wb_slave
      use entity work.wb_regs(rtl) generic map (BASE => BASE, NREGS => NREGS, WAIT_STATES => 2);
    end for;
  end for;
end configuration;

entity tb is
end entity;

architecture top of tb is
begin
  sys : configuration work.system_cfg;
end architecture;
