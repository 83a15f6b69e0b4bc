library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package pk15 is
  type beat_t is record
    v : std_logic;
    d : std_logic_vector;
  end record;
  type beats_t is array (natural range <>) of beat_t;
end package;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.pk15.all;
entity rev is
  generic (N, W : positive);
  port (i : in beats_t(N-1 downto 0)(d(W-1 downto 0)); o : out beats_t(0 to N-1)(d(W-1 downto 0)); any : out std_logic);
end entity;
architecture rtl of rev is
begin
  g : for k in 0 to N-1 generate
    o(k) <= i(k);
  end generate;
  process (all) variable a : std_logic; begin
    a := '0';
    for k in i'range loop a := a or i(k).v; end loop;
    any <= a;
  end process;
end architecture;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.pk15.all;
entity tb is end entity;
architecture sim of tb is
  signal src : beats_t(1 to 6)(d(3 downto 0));
  signal dst : beats_t(5 downto 0)(d(3 downto 0));
  signal v0 : std_logic;
  signal d3 : std_logic_vector(3 downto 0);
  signal any1, any2 : std_logic;
begin
  u1 : entity work.rev generic map (N => 3, W => 4)
    port map (i => src(1 to 3), o => dst(5 downto 3), any => any1);
  u2 : entity work.rev generic map (N => 3, W => 4)
    port map (i(2) => src(4), i(1).v => src(5).v, i(1).d => src(5).d, i(0) => src(6),
              o(0).v => v0, o(0).d => dst(0).d, o(1) => dst(2), o(2).v => dst(1).v, o(2).d(3 downto 2) => d3(1 downto 0), o(2).d(1 downto 0) => d3(3 downto 2),
              any => any2);
  process begin
    for k in src'range loop
      src(k) <= ('0', std_logic_vector(to_unsigned(k, 4)));
    end loop;
    wait for 1 ns;
    for k in dst'range loop
      report "dst(" & integer'image(k) & ")=" & std_logic'image(dst(k).v) & to_hstring(dst(k).d);
    end loop;
    report "v0=" & std_logic'image(v0) & " d3=" & to_hstring(d3) & " any=" & std_logic'image(any1) & std_logic'image(any2);
    src(5).v <= '1';
    wait for 1 ns;
    report "any=" & std_logic'image(any1) & std_logic'image(any2) & " dst(1).v=" & std_logic'image(dst(1).v);
    wait;
  end process;
end architecture;
