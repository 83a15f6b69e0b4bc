-- An AXI-stream-like pipeline: a source of beats (data, keep, last) under a valid/ready handshake, a chain of
-- register slices (generic width and depth, records of control signals, a skid buffer each), a stage that
-- adds a running offset, and a sink whose ready follows an LFSR (back-pressure); clocked CYCLES times.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package stream_pkg is
  type ctl_t is record
    valid : std_logic;
    last : std_logic;
    keep : std_logic_vector(3 downto 0);
  end record;
  constant CTL_IDLE : ctl_t := ('0', '0', "0000");
end package;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.stream_pkg.all;
entity reg_slice is
  generic (W : positive := 32);
  port (clk, rst : in std_logic;
        s_ctl : in ctl_t; s_data : in std_logic_vector(W-1 downto 0); s_ready : out std_logic;
        m_ctl : out ctl_t; m_data : out std_logic_vector(W-1 downto 0); m_ready : in std_logic);
end entity;
architecture rtl of reg_slice is
  signal out_ctl, skid_ctl : ctl_t := CTL_IDLE;
  signal out_data, skid_data : std_logic_vector(W-1 downto 0) := (others => '0');
  signal ready : std_logic := '1';
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        out_ctl <= CTL_IDLE; skid_ctl <= CTL_IDLE; ready <= '1';
      else
        if m_ready = '1' or out_ctl.valid = '0' then
          if skid_ctl.valid = '1' then
            out_ctl <= skid_ctl; out_data <= skid_data; skid_ctl.valid <= '0'; ready <= '1';
          else
            out_ctl <= s_ctl; out_data <= s_data;
            if s_ctl.valid = '0' then out_ctl.valid <= '0'; end if;
          end if;
        elsif ready = '1' and s_ctl.valid = '1' then
          skid_ctl <= s_ctl; skid_data <= s_data; ready <= '0';
        end if;
      end if;
    end if;
  end process;
  s_ready <= ready;
  m_ctl <= out_ctl;
  m_data <= out_data;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.stream_pkg.all;
entity offset_stage is
  generic (W : positive := 32; STEP : natural := 3);
  port (clk, rst : in std_logic;
        s_ctl : in ctl_t; s_data : in std_logic_vector(W-1 downto 0); s_ready : out std_logic;
        m_ctl : out ctl_t; m_data : out std_logic_vector(W-1 downto 0); m_ready : in std_logic);
end entity;
architecture rtl of offset_stage is
  signal ctl : ctl_t := CTL_IDLE;
  signal data : std_logic_vector(W-1 downto 0) := (others => '0');
  signal offset : unsigned(W-1 downto 0) := (others => '0');
begin
  s_ready <= m_ready or not ctl.valid;
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        ctl <= CTL_IDLE; offset <= (others => '0');
      elsif m_ready = '1' or ctl.valid = '0' then
        ctl <= s_ctl;
        if s_ctl.valid = '1' then
          data <= std_logic_vector(unsigned(s_data) + offset);
          if s_ctl.last = '1' then offset <= (others => '0'); else offset <= offset + STEP; end if;
        end if;
      end if;
    end if;
  end process;
  m_ctl <= ctl;
  m_data <= data;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.stream_pkg.all;
entity tb is generic (CYCLES : natural := 100000; W : positive := 32; DEPTH : positive := 6); end entity;
architecture sim of tb is
  type ctl_array is array (0 to DEPTH + 1) of ctl_t;
  type data_array is array (0 to DEPTH + 1) of std_logic_vector(W-1 downto 0);
  signal clk, rst : std_logic := '0';
  signal ctl : ctl_array;
  signal data : data_array;
  signal ready : std_logic_vector(0 to DEPTH + 1);
  signal lfsr : std_logic_vector(15 downto 0) := x"ACE1";
  signal beats, packets : natural := 0;
  signal sum : unsigned(W-1 downto 0) := (others => '0');
  signal counter : unsigned(W-1 downto 0) := (others => '0');
begin
  -- The source: a beat each clock it is free, the last of each packet of 1 to 8 beats.
  process (clk)
    variable length, beat : natural := 0;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        ctl(0) <= CTL_IDLE; length := 3; beat := 0;
      elsif ready(0) = '1' or ctl(0).valid = '0' then
        if lfsr(3) = '1' or lfsr(9) = '1' then
          ctl(0).valid <= '1';
          data(0) <= std_logic_vector(counter);
          counter <= counter + 1;
          if beat = length then
            ctl(0).last <= '1'; ctl(0).keep <= lfsr(7 downto 4) or "0001";
            beat := 0; length := to_integer(unsigned(lfsr(2 downto 0)));
          else
            ctl(0).last <= '0'; ctl(0).keep <= "1111";
            beat := beat + 1;
          end if;
        else
          ctl(0).valid <= '0';
        end if;
      end if;
    end if;
  end process;
  slices : for i in 0 to DEPTH - 1 generate
    s : entity work.reg_slice generic map (W => W)
      port map (clk, rst, ctl(i), data(i), ready(i), ctl(i + 1), data(i + 1), ready(i + 1));
  end generate;
  o : entity work.offset_stage generic map (W => W, STEP => 5)
    port map (clk, rst, ctl(DEPTH), data(DEPTH), ready(DEPTH), ctl(DEPTH + 1), data(DEPTH + 1), ready(DEPTH + 1));
  -- The sink: ready when the LFSR says so; it folds each beat into a checksum.
  ready(DEPTH + 1) <= lfsr(0) or lfsr(5);
  process (clk) begin
    if rising_edge(clk) then
      lfsr <= lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
      if rst = '0' and ctl(DEPTH + 1).valid = '1' and ready(DEPTH + 1) = '1' then
        beats <= beats + 1;
        sum <= (sum(W-2 downto 0) & sum(W-1)) xor unsigned(data(DEPTH + 1));
        if ctl(DEPTH + 1).last = '1' then
          packets <= packets + 1;
          sum <= sum + unsigned(ctl(DEPTH + 1).keep);
        end if;
      end if;
    end if;
  end process;
  process begin
    rst <= '1';
    for i in 0 to CYCLES loop
      clk <= '0'; wait for 5 ns; clk <= '1'; wait for 5 ns;
      if i = 2 then rst <= '0'; end if;
    end loop;
    report "beats " & integer'image(beats) & " packets " & integer'image(packets) & " sum " & to_hstring(sum);
    wait;
  end process;
end architecture;
