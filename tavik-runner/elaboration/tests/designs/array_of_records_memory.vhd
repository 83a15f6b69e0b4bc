library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  type word_arr is array (natural range <>) of std_logic_vector(7 downto 0);
  type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
  type cfg is record
    name  : string(1 to 4);
    vals  : integer_vector(0 to 2);
    enable : boolean;
  end record;
  type cfg_arr is array (positive range <>) of cfg;
  constant cfgs : cfg_arr := (
    1 => (name => "alfa", vals => (1, 2, 3), enable => true),
    2 => (name => "beta", vals => (others => 9), enable => false),
    3 => (name => "gamm", vals => (0 => 5, others => 0), enable => true));
  function count_enabled(c : cfg_arr) return natural is
    variable n : natural := 0;
  begin
    for i in c'range loop
      if c(i).enable then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
  signal mem : mem_t := (0 => x"01", 1 => x"02", others => x"FF");
  signal addr : natural range 0 to 15 := 0;
  signal dout : std_logic_vector(7 downto 0);
begin
  dout <= mem(addr);
  process
    variable w : word_arr(0 to 2) := (x"10", x"20", x"30");
  begin
    report "enabled=" & integer'image(count_enabled(cfgs)) & " " & cfgs(3).name & " " & integer'image(cfgs(2).vals(1)) & " " & integer'image(cfgs(3).vals(0));
    wait for 1 ns;
    report "dout=" & to_hstring(dout);
    mem(5) <= w(2);
    addr <= 5;
    wait for 1 ns;
    report "dout=" & to_hstring(dout);
    w := w(1 to 2) & w(0);
    report "w0=" & to_hstring(w(0)) & " w2=" & to_hstring(w(2));
    mem(8 to 10) <= (x"AA", x"AB", x"AC");
    addr <= 9;
    wait for 1 ns;
    report "dout=" & to_hstring(dout);
    wait;
  end process;
end architecture;
