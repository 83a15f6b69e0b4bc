-- AXI-Stream style width converter packing four 8-bit beats into one
-- 32-bit beat with tvalid/tready handshakes and tlast forwarding; a
-- short final word is padded and its keep mask reported.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity packer is
  port (
    clk, rst : in std_logic;
    s_valid : in std_logic; s_ready : out std_logic; s_data : in std_logic_vector(7 downto 0); s_last : in std_logic;
    m_valid : out std_logic; m_ready : in std_logic; m_data : out std_logic_vector(31 downto 0);
    m_keep : out std_logic_vector(3 downto 0); m_last : out std_logic
  );
end entity;

architecture rtl of packer is
  signal lane : natural range 0 to 3 := 0;
  signal word : std_logic_vector(31 downto 0) := (others => '0');
  signal keep : std_logic_vector(3 downto 0) := (others => '0');
  signal out_v : std_logic := '0';
  signal last : std_logic := '0';
begin
  s_ready <= not out_v or m_ready;
  m_valid <= out_v;
  m_data <= word;
  m_keep <= keep;
  m_last <= last;

  process (clk)
    variable w : std_logic_vector(31 downto 0);
    variable k : std_logic_vector(3 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        lane <= 0;
        out_v <= '0';
        keep <= (others => '0');
      else
        if out_v = '1' and m_ready = '1' then
          out_v <= '0';
        end if;
        if s_valid = '1' and (out_v = '0' or m_ready = '1') then
          if lane = 0 then
            w := (others => '0');
            k := (others => '0');
          else
            w := word;
            k := keep;
          end if;
          w(8 * lane + 7 downto 8 * lane) := s_data;
          k(lane) := '1';
          word <= w;
          keep <= k;
          if lane = 3 or s_last = '1' then
            out_v <= '1';
            last <= s_last;
            lane <= 0;
          else
            lane <= lane + 1;
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, rst : std_logic := '1';
  signal s_valid, s_ready, s_last, m_valid, m_ready, m_last : std_logic := '0';
  signal s_data : std_logic_vector(7 downto 0);
  signal m_data : std_logic_vector(31 downto 0);
  signal m_keep : std_logic_vector(3 downto 0);
  signal running : boolean := true;
  signal words : natural := 0;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.packer port map (clk, rst, s_valid, s_ready, s_data, s_last, m_valid, m_ready, m_data, m_keep, m_last);

  sink : process (clk)
    variable stall : natural := 0;
  begin
    if rising_edge(clk) then
      stall := (stall + 1) mod 3;
      m_ready <= '1' when stall /= 0 else '0';
      if m_valid = '1' and m_ready = '1' then
        report "word " & integer'image(words) & " " & to_hstring(m_data) & " keep " & to_string(m_keep)
          & " last " & std_logic'image(m_last);
        words <= words + 1;
      end if;
    end if;
  end process;

  source : process
    constant BYTES : natural := 10;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in 0 to BYTES - 1 loop
      s_valid <= '1';
      s_data <= std_logic_vector(to_unsigned(16#10# + i, 8));
      s_last <= '1' when i = BYTES - 1 else '0';
      wait until rising_edge(clk) and s_ready = '1';
    end loop;
    s_valid <= '0';
    s_last <= '0';
    for i in 1 to 8 loop
      wait until rising_edge(clk);
    end loop;
    report "words out " & integer'image(words);
    running <= false;
    wait;
  end process;
end architecture;
