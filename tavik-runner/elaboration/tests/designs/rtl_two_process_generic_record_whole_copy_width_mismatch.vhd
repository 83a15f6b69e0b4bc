library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pkt_pkg is
  type pkt_t is record
    data  : std_logic_vector;
    count : natural;
  end record;
  function load(x : std_logic_vector; n : natural) return pkt_t;
end package;

package body pkt_pkg is
  function load(x : std_logic_vector; n : natural) return pkt_t is
  begin
    return (data => x, count => n);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

-- Two-process register of a record subtype whose field width is a generic; a whole-record copy from a
-- value of another width fails where the generic makes the widths differ.
entity pkt_reg is
  generic (W : positive := 8);
  port (clk : in std_logic; load_en : in std_logic; din : in std_logic_vector(7 downto 0);
        dout : out std_logic_vector(W - 1 downto 0));
end entity;

architecture two_process of pkt_reg is
  subtype reg_t is pkt_t(data(W - 1 downto 0));
  signal r, rin : reg_t := (data => (others => '0'), count => 0);
begin
  comb : process (all)
    variable v : reg_t;
  begin
    v := r;
    if load_en = '1' then
      v := load(din, r.count + 1);
    else
      v.data := not r.data;
    end if;
    rin <= v;
    dout <= r.data;
  end process;

  seq : process (clk)
  begin
    if rising_edge(clk) then
      r <= rin;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, load_en : std_logic := '0';
  signal din : std_logic_vector(7 downto 0) := x"A5";
  signal wide : std_logic_vector(7 downto 0);
  signal narrow : std_logic_vector(3 downto 0);
begin
  clk <= not clk after 5 ns;
  ok : entity work.pkt_reg generic map (W => 8) port map (clk, load_en, din, wide);
  bad : entity work.pkt_reg generic map (W => 4) port map (clk, load_en, din, narrow);

  process
  begin
    for i in 1 to 3 loop
      wait until rising_edge(clk);
    end loop;
    report "wide " & to_hstring(wide) & " narrow " & to_hstring(narrow);
    load_en <= '1';
    wait until rising_edge(clk);
    report "not reached";
    wait;
  end process;
end architecture;
