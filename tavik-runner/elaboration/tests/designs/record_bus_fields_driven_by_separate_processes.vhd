library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package axil_pkg is
  type axil_m2s_t is record
    awvalid : std_ulogic;
    awaddr  : std_ulogic_vector(7 downto 0);
    wdata   : std_ulogic_vector(15 downto 0);
    bready  : std_ulogic;
  end record;
  type axil_s2m_t is record
    awready : std_ulogic;
    bvalid  : std_ulogic;
    bresp   : std_ulogic_vector(1 downto 0);
  end record;
  type axil_t is record
    m2s : axil_m2s_t;
    s2m : axil_s2m_t;
  end record;
  constant M2S_INIT : axil_m2s_t := (awvalid => '0', awaddr => (others => '0'), wdata => (others => '0'), bready => '0');
  constant S2M_INIT : axil_s2m_t := ('0', '0', "00");
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;
entity reg_slave is
  port (clk : in std_ulogic; m2s : in axil_m2s_t; s2m : out axil_s2m_t := S2M_INIT; regs : out std_ulogic_vector(63 downto 0));
end entity;
architecture rtl of reg_slave is
  type state_t is (idle, resp);
  signal state : state_t := idle;
  signal r : std_ulogic_vector(63 downto 0) := (others => '0');
begin
  regs <= r;
  process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      s2m.awready <= '0';
      case state is
        when idle =>
          if m2s.awvalid = '1' then
            idx := to_integer(unsigned(m2s.awaddr(1 downto 0)));
            r(16 * idx + 15 downto 16 * idx) <= m2s.wdata;
            s2m.awready <= '1';
            s2m.bvalid <= '1';
            s2m.bresp <= "00" when m2s.awaddr(7 downto 2) = "000000" else "10";
            state <= resp;
          end if;
        when resp =>
          if m2s.bready = '1' then
            s2m.bvalid <= '0';
            state <= idle;
          end if;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_ulogic := '0';
  signal bus_s : axil_t := (M2S_INIT, S2M_INIT);
  signal regs : std_ulogic_vector(63 downto 0);
  signal stop : boolean := false;
  signal errors : natural := 0;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.reg_slave port map (clk => clk, m2s => bus_s.m2s, s2m => bus_s.s2m, regs => regs);
  -- bready driven by its own process: another part of the same record signal
  bready_p : process (clk)
  begin
    if rising_edge(clk) then
      bus_s.m2s.bready <= bus_s.s2m.bvalid;
    end if;
  end process;
  stim : process
    procedure write(a : natural; d : natural) is
    begin
      bus_s.m2s.awvalid <= '1';
      bus_s.m2s.awaddr <= std_ulogic_vector(to_unsigned(a, 8));
      bus_s.m2s.wdata <= std_ulogic_vector(to_unsigned(d, 16));
      wait until rising_edge(clk) and bus_s.s2m.awready = '1';
      bus_s.m2s.awvalid <= '0';
      wait until rising_edge(clk) and bus_s.s2m.bvalid = '1' and bus_s.m2s.bready = '1';
      report "write " & to_hstring(to_unsigned(a, 8)) & " resp " & to_string(bus_s.s2m.bresp) & " at " & time'image(now);
    end procedure;
  begin
    wait until rising_edge(clk);
    write(0, 16#1111#);
    write(3, 16#abcd#);
    write(16#41#, 16#5555#);
    write(2, 16#0f0f#);
    wait until rising_edge(clk);
    report "regs " & to_hstring(regs);
    stop <= true;
    wait;
  end process;
end architecture;
