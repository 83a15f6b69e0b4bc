-- Stream records exported by two instances of a generic package (widths 8 and 16) as the port types of
-- a width converter, driven and read by the instances' handshake procedures on signal parameters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package stream_pkg is
  generic (DW : positive; UW : natural := 1);
  type stream_m2s is record
    valid : std_logic;
    data : std_logic_vector(DW - 1 downto 0);
    user : std_logic_vector(UW - 1 downto 0);
    last : std_logic;
  end record;
  type stream_s2m is record
    ready : std_logic;
  end record;
  constant M2S_IDLE : stream_m2s := ('0', (others => '0'), (others => '0'), '0');
  procedure send(signal clk : in std_logic; signal m : out stream_m2s; signal s : in stream_s2m;
                 data : std_logic_vector; last : std_logic := '0');
  procedure recv(signal clk : in std_logic; signal m : in stream_m2s; signal s : out stream_s2m;
                 data : out std_logic_vector; last : out std_logic);
end package;
package body stream_pkg is
  procedure send(signal clk : in std_logic; signal m : out stream_m2s; signal s : in stream_s2m;
                 data : std_logic_vector; last : std_logic := '0') is
  begin
    m <= (valid => '1', data => data, user => (others => last), last => last);
    loop
      wait until rising_edge(clk);
      exit when s.ready = '1';
    end loop;
    m <= M2S_IDLE;
  end procedure;
  procedure recv(signal clk : in std_logic; signal m : in stream_m2s; signal s : out stream_s2m;
                 data : out std_logic_vector; last : out std_logic) is
  begin
    s.ready <= '1';
    loop
      wait until rising_edge(clk);
      exit when m.valid = '1';
    end loop;
    data := m.data;
    last := m.last;
    s.ready <= '0';
  end procedure;
end package body;

package s8 is new work.stream_pkg generic map (DW => 8);
package s16 is new work.stream_pkg generic map (DW => 16, UW => 2);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
-- widens two bytes into one word
entity widen is
  port (clk : in std_logic;
        i_m : in work.s8.stream_m2s; i_s : out work.s8.stream_s2m;
        o_m : out work.s16.stream_m2s; o_s : in work.s16.stream_s2m);
end entity;
architecture rtl of widen is
begin
  process
    variable lo, hi : std_logic_vector(7 downto 0);
    variable l1, l2 : std_logic;
  begin
    o_m <= work.s16.M2S_IDLE;
    i_s.ready <= '0';
    loop
      work.s8.recv(clk, i_m, i_s, lo, l1);
      work.s8.recv(clk, i_m, i_s, hi, l2);
      work.s16.send(clk, o_m, o_s, hi & lo, l2);
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal bm : work.s8.stream_m2s := work.s8.M2S_IDLE;
  signal bs : work.s8.stream_s2m;
  signal wm : work.s16.stream_m2s;
  signal ws : work.s16.stream_s2m := (ready => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.widen port map (clk, bm, bs, wm, ws);
  src : process
    variable last : std_logic;
  begin
    for i in 0 to 5 loop
      last := '0';
      if i = 5 then
        last := '1';
      end if;
      work.s8.send(clk, bm, bs, std_logic_vector(to_unsigned(16#A0# + i, 8)), last);
    end loop;
    wait;
  end process;
  snk : process
    variable w : std_logic_vector(15 downto 0);
    variable l : std_logic;
  begin
    for k in 1 to 3 loop
      work.s16.recv(clk, wm, ws, w, l);
      report "word " & to_hstring(w) & " last " & std_logic'image(l) & " user " & to_string(wm.user) & " at " & time'image(now);
    end loop;
    done <= true;
    wait;
  end process;
end architecture;
