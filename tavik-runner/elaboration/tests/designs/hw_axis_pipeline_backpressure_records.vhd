-- AXI-stream source, register slices and a sink joined by record ports, with random back-pressure.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axis_pkg is
  type axis_m2s_t is record
    tvalid : std_logic;
    tdata : std_logic_vector(15 downto 0);
    tlast : std_logic;
  end record;
  type axis_s2m_t is record
    tready : std_logic;
  end record;
  constant AXIS_IDLE : axis_m2s_t := (tvalid => '0', tdata => (others => '0'), tlast => '0');
  type m2s_array is array (natural range <>) of axis_m2s_t;
  type s2m_array is array (natural range <>) of axis_s2m_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.axis_pkg.all;

entity axis_slice is
  port (clk, rst : in std_logic;
        s_m2s : in axis_m2s_t; s_s2m : out axis_s2m_t;
        m_m2s : out axis_m2s_t; m_s2m : in axis_s2m_t);
end entity;

-- Skid buffer: a second register takes the beat accepted while the output stalls.
architecture rtl of axis_slice is
  signal main, skid : axis_m2s_t := AXIS_IDLE;
begin
  s_s2m.tready <= not skid.tvalid and not rst;
  m_m2s <= main;
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        main <= AXIS_IDLE;
        skid <= AXIS_IDLE;
      elsif main.tvalid = '0' or m_s2m.tready = '1' then
        if skid.tvalid = '1' then
          main <= skid;
          skid.tvalid <= '0';
        elsif s_m2s.tvalid = '1' then
          main <= s_m2s;
        else
          main.tvalid <= '0';
        end if;
      elsif s_m2s.tvalid = '1' and skid.tvalid = '0' then
        skid <= s_m2s;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axis_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant STAGES : positive := 3;
  constant PACKETS : positive := 4;
  constant PLEN : positive := 5;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal m2s : m2s_array(0 to STAGES) := (others => AXIS_IDLE);
  signal s2m : s2m_array(0 to STAGES);
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  rst <= '0' after 20 ns;

  chain : for i in 0 to STAGES - 1 generate
    slice : entity work.axis_slice port map (clk, rst, m2s(i), s2m(i), m2s(i + 1), s2m(i + 1));
  end generate;

  source : process
    variable word : natural := 0;
    variable beat : natural := 0;
  begin
    wait until rst = '0';
    while beat < PACKETS * PLEN loop
      m2s(0).tvalid <= '1';
      m2s(0).tdata <= std_logic_vector(to_unsigned(word * 257, 16));
      m2s(0).tlast <= '1' when beat mod PLEN = PLEN - 1 else '0';
      wait until rising_edge(clk) and s2m(0).tready = '1';
      word := word + 1;
      beat := beat + 1;
      if beat mod 3 = 0 then
        m2s(0).tvalid <= '0';
        wait until rising_edge(clk);
      end if;
    end loop;
    m2s(0) <= AXIS_IDLE;
    wait;
  end process;

  sink : process
    variable lfsr : std_logic_vector(4 downto 0) := "10011";
    variable expected : natural := 0;
    variable packets_seen : natural := 0;
  begin
    s2m(STAGES).tready <= '0';
    wait until rst = '0';
    loop
      lfsr := lfsr(3 downto 0) & (lfsr(4) xor lfsr(2));
      s2m(STAGES).tready <= lfsr(0);
      wait until rising_edge(clk);
      if m2s(STAGES).tvalid = '1' and s2m(STAGES).tready = '1' then
        assert to_integer(unsigned(m2s(STAGES).tdata)) = (expected * 257) mod 65536
          report "beat " & integer'image(expected) & " data " & to_hstring(m2s(STAGES).tdata) severity error;
        if m2s(STAGES).tlast = '1' then
          packets_seen := packets_seen + 1;
          report "packet " & integer'image(packets_seen) & " ends with beat " & integer'image(expected);
        end if;
        expected := expected + 1;
        exit when expected = PACKETS * PLEN;
      end if;
    end loop;
    report "received " & integer'image(expected) & " beats in " & integer'image(packets_seen) & " packets at " & time'image(now);
    finished <= true;
    wait;
  end process;
end architecture;
