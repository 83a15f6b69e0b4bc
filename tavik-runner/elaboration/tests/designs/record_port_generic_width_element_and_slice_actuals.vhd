library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package pk is
  type inner_t is record
    lo, hi : std_logic_vector(3 downto 0);
  end record;
  type pkt_t is record
    valid : std_logic;
    hdr : inner_t;
    words : std_logic_vector;
  end record;
end package;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.pk.all;
entity dut is
  generic (N : positive := 4);
  port (clk : in std_logic;
        din : in pkt_t(words(N*8-1 downto 0));
        dout : out pkt_t(words(N*8-1 downto 0));
        nib : out std_logic_vector(3 downto 0);
        cnt : out natural);
end entity;
architecture rtl of dut is
begin
  process (clk)
    variable c : natural := 0;
  begin
    if rising_edge(clk) then
      dout <= din;
      dout.hdr <= (lo => din.hdr.hi, hi => din.hdr.lo);
      if din.valid = '1' then c := c + 1; end if;
      cnt <= c;
      -- read back an out port
      nib <= dout.words(3 downto 0);
    end if;
  end process;
end architecture;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.pk.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal src : pkt_t(words(15 downto 0));
  signal w_lo, w_hi : std_logic_vector(7 downto 0);
  signal v_out : std_logic;
  signal b_out : inner_t;
  signal nib : std_logic_vector(3 downto 0);
  signal cnt : natural;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.dut generic map (N => 2)
    port map (clk => clk, din => src,
              dout.valid => v_out, dout.hdr => b_out,
              dout.words(15 downto 8) => w_hi, dout.words(7 downto 0) => w_lo,
              nib => nib, cnt => cnt);
  mon : process (src) begin
    if src'event then
      report "src event valid=" & std_logic'image(src.valid) & " words=" & to_hstring(src.words)
        & " last_valid=" & std_logic'image(src.valid'last_value);
    end if;
  end process;
  stim : process begin
    src <= (valid => '0', hdr => (x"1", x"2"), words => x"0000");
    wait for 12 ns;
    src <= (valid => '1', hdr => (lo => x"3", hi => x"C"), words => x"BEEF") after 1 ns,
           (valid => '0', hdr => (x"0", x"0"), words => x"0000") after 21 ns;
    wait until v_out = '1';
    report "v_out at " & time'image(now) & " hi=" & to_hstring(w_hi) & " lo=" & to_hstring(w_lo)
      & " body=" & to_hstring(b_out.lo) & to_hstring(b_out.hi);
    assert b_out = (x"C", x"3") report "swap failed" severity error;
    assert b_out.lo'stable(1 ns) = false report "stable" severity error;
    wait until rising_edge(clk); wait for 1 ns;
    report "nib=" & to_hstring(nib) & " cnt=" & integer'image(cnt);
    wait until v_out = '0';
    report "v_out low at " & time'image(now) & " cnt=" & integer'image(cnt);
    wait for 20 ns;
    report "final cnt=" & integer'image(cnt) & " nib=" & to_hstring(nib);
    stop <= true; wait;
  end process;
end architecture;
