library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package axis_pkg is
  type axis_m2s is record
    tdata : std_logic_vector;
    tvalid : std_logic;
    tlast : std_logic;
  end record;
  subtype axis8_m2s is axis_m2s(tdata(7 downto 0));
  subtype axis16_m2s is axis_m2s(tdata(15 downto 0));
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axis_pkg.all;
-- register slice with skid buffer: full throughput, registered ready
entity axis_reg is
  port (clk, rst : in std_logic;
        s : in axis_m2s; s_ready : out std_logic;
        m : out axis_m2s; m_ready : in std_logic);
end entity;
architecture rtl of axis_reg is
  signal main_r, skid_r : axis_m2s(tdata(s.tdata'range));
  signal sready_r : std_logic := '0';
begin
  s_ready <= sready_r;
  m <= main_r;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        main_r.tvalid <= '0'; skid_r.tvalid <= '0'; sready_r <= '0';
      else
        sready_r <= '1';
        if main_r.tvalid = '0' or m_ready = '1' then
          if skid_r.tvalid = '1' then
            main_r <= skid_r; skid_r.tvalid <= '0';
          elsif sready_r = '1' then
            main_r <= s;
          else
            main_r.tvalid <= '0';
          end if;
          if skid_r.tvalid = '1' then sready_r <= '1'; end if;
        elsif sready_r = '1' and s.tvalid = '1' then
          skid_r <= s; sready_r <= '0';
        end if;
        if main_r.tvalid = '1' and m_ready = '0' and (skid_r.tvalid = '1' or (sready_r = '1' and s.tvalid = '1')) then
          sready_r <= '0';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axis_pkg.all;
-- widen 8 -> 16 bit: pairs of bytes
entity axis_widen is
  port (clk, rst : in std_logic;
        s : in axis8_m2s; s_ready : out std_logic;
        m : out axis16_m2s; m_ready : in std_logic);
end entity;
architecture rtl of axis_widen is
  signal low : std_logic_vector(7 downto 0);
  signal have_low : boolean := false;
  signal out_r : axis16_m2s := (tdata => (others => '0'), tvalid => '0', tlast => '0');
begin
  m <= out_r;
  s_ready <= '1' when out_r.tvalid = '0' or m_ready = '1' else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        have_low <= false; out_r.tvalid <= '0';
      else
        if out_r.tvalid = '1' and m_ready = '1' then out_r.tvalid <= '0'; end if;
        if s.tvalid = '1' and (out_r.tvalid = '0' or m_ready = '1') then
          if have_low or s.tlast = '1' then
            out_r.tdata <= s.tdata & low when have_low else x"00" & s.tdata;
            out_r.tvalid <= '1';
            out_r.tlast <= s.tlast;
            have_low <= false;
          else
            low <= s.tdata; have_low <= true;
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.axis_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal src, mid : axis8_m2s;
  signal dst, dst2 : axis16_m2s;
  signal src_ready, mid_ready, dst_ready, dst2_ready : std_logic;
  signal stop : boolean := false;
  constant PACKETS : natural := 60;
begin
  clk <= not clk after 5 ns when not stop;
  r0 : entity work.axis_reg port map (clk, rst, src, src_ready, mid, mid_ready);
  w0 : entity work.axis_widen port map (clk => clk, rst => rst, s => mid, s_ready => mid_ready, m => dst, m_ready => dst_ready);
  r1 : entity work.axis_reg port map (clk => clk, rst => rst, s => dst, s_ready => dst_ready, m => dst2, m_ready => dst2_ready);

  source : process
    variable s1, s2 : positive := 5;
    variable r : real;
    variable len : natural;
    variable b : natural := 0;
  begin
    src.tvalid <= '0'; src.tlast <= '0'; src.tdata <= x"00";
    wait for 25 ns; rst <= '0';
    wait until rising_edge(clk);
    for p in 0 to PACKETS - 1 loop
      len := 1 + p mod 7;
      for i in 0 to len - 1 loop
        uniform(s1, s2, r);
        while r < 0.25 loop
          src.tvalid <= '0';
          wait until rising_edge(clk);
          uniform(s1, s2, r);
        end loop;
        src.tvalid <= '1';
        src.tdata <= std_logic_vector(to_unsigned(b mod 256, 8));
        src.tlast <= '1' when i = len - 1 else '0';
        loop
          wait until rising_edge(clk);
          exit when src_ready = '1';
        end loop;
        b := b + 1;
      end loop;
    end loop;
    src.tvalid <= '0';
    wait;
  end process;

  sink : process
    variable s1, s2 : positive := 99;
    variable r : real;
    variable words, pkts, errs, stalls : natural := 0;
    variable expb : natural := 0;
    variable plen : natural := 0;
    variable lo, hi : natural;
  begin
    dst2_ready <= '0';
    wait until rst = '0';
    while pkts < PACKETS loop
      uniform(s1, s2, r);
      dst2_ready <= '1' when r < 0.6 else '0';
      wait until rising_edge(clk);
      if dst2.tvalid = '1' and dst2_ready = '1' then
        words := words + 1;
        plen := plen + 1;
        lo := to_integer(unsigned(dst2.tdata(7 downto 0)));
        hi := to_integer(unsigned(dst2.tdata(15 downto 8)));
        if dst2.tlast = '1' and (pkts mod 7) mod 2 = 0 then
          -- odd-length packet: last word holds one byte in the low half
          if lo /= expb mod 256 or hi /= 0 then errs := errs + 1; end if;
          expb := expb + 1;
        else
          if lo /= expb mod 256 or hi /= (expb + 1) mod 256 then
            errs := errs + 1;
            report "pkt " & integer'image(pkts) & " word data " & to_hstring(dst2.tdata) & " expected byte " & integer'image(expb) severity error;
          end if;
          expb := expb + 2;
        end if;
        if dst2.tlast = '1' then
          pkts := pkts + 1; plen := 0;
        end if;
      elsif dst2.tvalid = '1' then
        stalls := stalls + 1;
      end if;
    end loop;
    report "packets " & integer'image(pkts) & " words " & integer'image(words) & " bytes " & integer'image(expb)
      & " stalls " & integer'image(stalls) & " errors " & integer'image(errs) & " at " & time'image(now);
    stop <= true;
    wait;
  end process;
end architecture;
