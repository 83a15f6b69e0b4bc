library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library axi;
use axi.axil_pkg.all;
library soc;
use soc.soc_pkg.all;
use work.bfm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal m_in : axil_m2s_t := M2S_IDLE;
  signal m_out : axil_s2m_t;
  signal irq : std_logic;
  signal irq_mask : std_logic_vector(SOC_MAP'range);
  signal done : boolean := false;
  signal cycles : natural := 0;
begin
  clk <= not clk after 5 ns when not done;
  cycles <= cycles + 1 when rising_edge(clk);

  dut : configuration soc.soc_cfg
    port map (clk => clk, rst => rst, m_in => m_in, m_out => m_out, irq => irq, irq_mask => irq_mask);

  process
    variable data : data_t;
    variable resp : resp_t;
    variable errors : natural := 0;
    variable start : natural;

    procedure expect(addr : natural; value : data_t; what : string) is
    begin
      axil_read(clk, m_in, m_out, addr, data, resp);
      if data /= value or resp /= RESP_OKAY then
        errors := errors + 1;
        report what & ": read " & to_hstring(data) & " " & resp_image(resp) & ", expected " &
          to_hstring(value) severity error;
      end if;
    end procedure;
  begin
    wait for 22 ns;
    rst <= '0';
    wait until rising_edge(clk);
    -- IDs of each slot.
    for i in SOC_MAP'range loop
      axil_read(clk, m_in, m_out, SOC_MAP(i).base, data, resp);
      report "slot " & integer'image(i) & " at " & to_hstring(to_unsigned(SOC_MAP(i).base, 16)) &
        ": word 0 = " & to_hstring(data) & " " & resp_image(resp);
    end loop;
    -- Registers with byte strobes.
    axil_write(clk, m_in, m_out, 16#0008#, x"11223344", "1111", resp);
    axil_write(clk, m_in, m_out, 16#0008#, x"AABBCCDD", "0101", resp);
    expect(16#0008#, x"11BB33DD", "strobed register");
    axil_write(clk, m_in, m_out, 16#0004#, x"FFFFFFFF", "1111", resp);
    report "write to status: " & resp_image(resp);
    expect(16#0004#, x"00000002", "write count");
    -- RAM fill and read back.
    start := cycles;
    for w in 0 to 31 loop
      axil_write(clk, m_in, m_out, 16#1000# + 4 * w, std_logic_vector(to_unsigned(w * w + 7, 32)), "1111", resp);
    end loop;
    for w in 31 downto 0 loop
      expect(16#1000# + 4 * w, std_logic_vector(to_unsigned(w * w + 7, 32)), "ram word");
    end loop;
    report "ram: 64 transfers in " & integer'image(cycles - start) & " cycles";
    expect(16#1000# + 4 * 200, x"A5A5A5A5", "unwritten ram word");
    -- Interrupt of slot 1 (last word) and slot 3 (configured with 4 words).
    axil_write(clk, m_in, m_out, 16#0100# + 4 * 7, x"00000001", "0001", resp);
    wait until rising_edge(clk);
    report "irq after slot 1 write: " & std_logic'image(irq) & " mask " & to_string(irq_mask);
    axil_write(clk, m_in, m_out, 16#2000# + 4 * 3, x"00000100", "0010", resp);
    axil_write(clk, m_in, m_out, 16#0100# + 4 * 7, x"00000000", "1111", resp);
    wait until rising_edge(clk);
    report "irq after slot 3 write: " & std_logic'image(irq) & " mask " & to_string(irq_mask);
    -- Holes in the map.
    axil_read(clk, m_in, m_out, 16#0080#, data, resp);
    report "read of a hole: " & to_hstring(data) & " " & resp_image(resp);
    axil_write(clk, m_in, m_out, 16#3000#, x"12345678", "1111", resp);
    report "write to a hole: " & resp_image(resp);
    expect(16#2000#, x"0000AAAA", "slot 3 id");
    report "done with " & integer'image(errors) & " errors at cycle " & integer'image(cycles);
    done <= true;
    wait;
  end process;
end architecture;
