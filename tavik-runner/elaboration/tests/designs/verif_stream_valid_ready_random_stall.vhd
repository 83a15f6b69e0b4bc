library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package stream_pkg is
  type stream_m2s_t is record
    valid : std_logic;
    data  : std_logic_vector(7 downto 0);
    last  : std_logic;
  end record;
  type stream_s2m_t is record
    ready : std_logic;
  end record;
  constant m2s_idle : stream_m2s_t := ('0', (others => '0'), '0');

  procedure send(signal clk : in std_logic; signal m2s : out stream_m2s_t; signal s2m : in stream_s2m_t;
                 data : std_logic_vector(7 downto 0); last : std_logic);
end package;

package body stream_pkg is
  procedure send(signal clk : in std_logic; signal m2s : out stream_m2s_t; signal s2m : in stream_s2m_t;
                 data : std_logic_vector(7 downto 0); last : std_logic) is
  begin
    m2s <= (valid => '1', data => data, last => last);
    loop
      wait until rising_edge(clk);
      exit when s2m.ready = '1';
    end loop;
    m2s <= m2s_idle;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.stream_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal m2s : stream_m2s_t := m2s_idle;
  signal s2m : stream_s2m_t := (ready => '0');
  signal stop_clk : boolean := false;
  constant n_packets : positive := 4;
begin
  clk <= not clk after 5 ns when not stop_clk else clk;

  source : process
    variable s1 : positive := 11;
    variable s2 : positive := 23;
    variable r : real;
    variable len : positive;
    variable byte : natural := 0;
    variable last : std_logic;
  begin
    wait until rising_edge(clk);
    for p in 1 to n_packets loop
      uniform(s1, s2, r);
      len := 1 + integer(floor(r * 6.0));
      for i in 1 to len loop
        last := '1' when i = len else '0';
        send(clk, m2s, s2m, std_logic_vector(to_unsigned(byte mod 256, 8)), last);
        byte := byte + 7;
      end loop;
    end loop;
    wait;
  end process;

  sink : process
    variable s1 : positive := 99;
    variable s2 : positive := 5;
    variable r : real;
    variable expected : natural := 0;
    variable beats, stalls, packets, plen : natural := 0;
  begin
    loop
      uniform(s1, s2, r);
      s2m.ready <= '1' when r > 0.4 else '0';
      wait until rising_edge(clk);
      if m2s.valid = '1' and s2m.ready = '1' then
        assert to_integer(unsigned(m2s.data)) = expected mod 256
          report "beat " & integer'image(beats) & ": got " & to_hstring(m2s.data) severity error;
        expected := expected + 7;
        beats := beats + 1;
        plen := plen + 1;
        if m2s.last = '1' then
          packets := packets + 1;
          report "packet " & integer'image(packets) & " of " & integer'image(plen) & " beats ends at " & time'image(now);
          plen := 0;
          exit when packets = n_packets;
        end if;
      elsif m2s.valid = '1' then
        stalls := stalls + 1;
      end if;
    end loop;
    report "beats " & integer'image(beats) & " stalls " & integer'image(stalls);
    stop_clk <= true;
    wait;
  end process;
end architecture;
