-- A dual-clock FIFO as found in video and network cores: binary and gray
-- pointers one bit wider than the address, a generic-depth synchroniser
-- component for each crossing, registered full/empty flags, and a write
-- clock of 7 ns against a read clock of 13 ns. Writer and reader stall on
-- LFSR patterns; the reader checks the sequence and the bench the count.
library ieee;
use ieee.std_logic_1164.all;

entity sync_vec is
  generic (STAGES : positive := 2);
  port (clk : in std_logic; d : in std_logic_vector; q : out std_logic_vector);
end entity;

architecture rtl of sync_vec is
  type chain_t is array (1 to STAGES) of std_logic_vector(d'range);
  signal chain : chain_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      chain <= d & chain(1 to STAGES - 1);
    end if;
  end process;
  q <= chain(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity async_fifo is
  generic (AW : positive := 3; DW : positive := 8);
  port (wclk, wen : in std_logic; wdata : in std_logic_vector(DW - 1 downto 0); full : out std_logic;
        rclk, ren : in std_logic; rdata : out std_logic_vector(DW - 1 downto 0); empty : out std_logic);
end entity;

architecture rtl of async_fifo is
  subtype ptr_t is unsigned(AW downto 0);
  type ram_t is array (0 to 2**AW - 1) of std_logic_vector(DW - 1 downto 0);
  signal ram : ram_t;
  signal wbin, rbin : ptr_t := (others => '0');
  signal wgray, rgray, wgray_r, rgray_w : std_logic_vector(AW downto 0) := (others => '0');
  signal full_i : std_logic := '0';
  signal empty_i : std_logic := '1';

  function to_gray(b : ptr_t) return std_logic_vector is
  begin
    return std_logic_vector(b xor shift_right(b, 1));
  end function;
begin
  full <= full_i;
  empty <= empty_i;

  wr : process (wclk)
    variable nb : ptr_t;
    variable ng : std_logic_vector(AW downto 0);
  begin
    if rising_edge(wclk) then
      nb := wbin;
      if wen = '1' and full_i = '0' then
        ram(to_integer(wbin(AW - 1 downto 0))) <= wdata;
        nb := wbin + 1;
      end if;
      ng := to_gray(nb);
      wbin <= nb; wgray <= ng;
      -- full when the next gray pointer equals the read one with the two top bits inverted
      full_i <= '1' when ng = (not rgray_w(AW downto AW - 1)) & rgray_w(AW - 2 downto 0) else '0';
    end if;
  end process;

  rd : process (rclk)
    variable nb : ptr_t;
    variable ng : std_logic_vector(AW downto 0);
  begin
    if rising_edge(rclk) then
      nb := rbin;
      if ren = '1' and empty_i = '0' then
        nb := rbin + 1;
      end if;
      ng := to_gray(nb);
      rbin <= nb; rgray <= ng;
      empty_i <= '1' when ng = wgray_r else '0';
    end if;
  end process;
  rdata <= ram(to_integer(rbin(AW - 1 downto 0)));

  s_w2r : entity work.sync_vec generic map (STAGES => 2) port map (rclk, wgray, wgray_r);
  s_r2w : entity work.sync_vec port map (clk => wclk, d => rgray, q => rgray_w);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant N : positive := 60;
  signal wclk, rclk : std_logic := '0';
  signal wen, ren, full, empty : std_logic := '0';
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal received : natural := 0;
  signal saw_full : boolean := false;
  signal done : boolean := false;

  function lfsr(s : std_logic_vector(7 downto 0)) return std_logic_vector is
  begin
    return s(6 downto 0) & (s(7) xor s(5) xor s(4) xor s(3));
  end function;
begin
  wclk <= not wclk after 3.5 ns when not done;
  rclk <= not rclk after 6.5 ns when not done;

  dut : entity work.async_fifo generic map (AW => 3, DW => 8)
    port map (wclk, wen, wdata, full, rclk, ren, rdata, empty);

  writer : process
    variable s : std_logic_vector(7 downto 0) := x"A1";
    variable sent : natural := 0;
  begin
    wen <= '0';
    wait until rising_edge(wclk);
    while sent < N loop
      s := lfsr(s);
      if s(0) = '1' or sent > 20 then
        wen <= '1'; wdata <= std_logic_vector(to_unsigned(sent, 8));
        loop
          wait until rising_edge(wclk);
          if full = '1' then saw_full <= true; end if;
          exit when full = '0';
        end loop;
        sent := sent + 1;
        wen <= '0';
      else
        wait until rising_edge(wclk);
      end if;
    end loop;
    wen <= '0';
    wait;
  end process;

  reader : process
    variable s : std_logic_vector(7 downto 0) := x"3C";
    variable expect : natural := 0;
  begin
    while expect < N loop
      wait until rising_edge(rclk);
      if ren = '1' and empty = '0' then
        assert to_integer(unsigned(rdata)) = expect
          report "got " & integer'image(to_integer(unsigned(rdata))) & " expected " & integer'image(expect)
          severity error;
        expect := expect + 1;
        received <= expect;
      end if;
      s := lfsr(s);
      ren <= s(1) or s(2) when expect < 30 else s(0) and s(3);
    end loop;
    wait for 20 ns;
    report "received " & integer'image(expect) & " words in order, full seen: " & boolean'image(saw_full);
    assert empty = '1' report "fifo not empty at end" severity error;
    done <= true;
    wait;
  end process;
end architecture;
