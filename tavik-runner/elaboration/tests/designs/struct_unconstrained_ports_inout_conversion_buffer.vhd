library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type rec_t is record
    x : integer;
    y : std_logic;
  end record;
  type rec_arr is array (natural range <>) of rec_t;
  function to_u(v : std_logic_vector) return unsigned;
  function to_v(u : unsigned) return std_logic_vector;
end package;
package body p is
  function to_u(v : std_logic_vector) return unsigned is
  begin
    return unsigned(v);
  end function;
  function to_v(u : unsigned) return std_logic_vector is
  begin
    return std_logic_vector(u);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity sum is
  generic (w : positive; d : natural := w * 2);
  port (
    recs : in rec_arr;
    bits : in std_logic_vector;
    wide : out unsigned(d - 1 downto 0);
    total : out integer;
    ones : out natural
  );
end entity;
architecture a of sum is
  type int_arr is array (recs'range) of integer;
  signal parts : int_arr := (others => 0);
  signal flags : std_logic_vector(bits'range);
begin
  g : for k in recs'range generate
    parts(k) <= recs(k).x when recs(k).y = '1' else 0;
  end generate;
  gb : for k in bits'reverse_range generate
    flags(k) <= bits(k) and bits(bits'left);
  end generate;
  process (parts)
    variable acc : integer;
  begin
    acc := 0;
    for k in parts'range loop
      acc := acc + parts(k);
    end loop;
    total <= acc;
  end process;
  process (flags)
    variable c : natural;
  begin
    c := 0;
    for k in flags'range loop
      if flags(k) = '1' then
        c := c + 1;
      end if;
    end loop;
    ones <= c;
  end process;
  wide <= to_unsigned(w, d);
  process begin
    report "recs " & integer'image(recs'left) & " to " & integer'image(recs'right) & " bits " & integer'image(bits'left) & " " & integer'image(bits'right) & " d=" & integer'image(d);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity acc is
  port (io : inout unsigned(7 downto 0); b : buffer std_logic := '0'; clk : in std_logic);
end entity;
architecture a of acc is
begin
  process (clk) begin
    if rising_edge(clk) then
      io <= io + 3;
      b <= not b;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity tb is
end entity;
architecture t of tb is
  signal rs : rec_arr(2 to 5) := ((1, '1'), (2, '0'), (4, '1'), (8, '1'));
  signal bv : std_logic_vector(9 downto 4) := "110101";
  signal wide : unsigned(5 downto 0);
  signal total, ones : integer;
  signal bus_v : std_logic_vector(7 downto 0) := (others => 'Z');
  signal clk : std_logic := '0';
  signal bb : std_logic;
  signal bb2 : std_logic;
begin
  u : entity work.sum generic map (w => 3) port map (recs => rs, bits => bv, wide => wide, total => total, ones => ones);
  a1 : entity work.acc port map (to_v(io) => to_u(bus_v), b => bb, clk => clk);
  bus_v <= x"10" when now < 2 ns else (others => 'Z');

  blk : block
    port (bi : in std_logic; bo : buffer std_logic);
    port map (bi => inertial bb, bo => bb2);
  begin
    bo <= not bi;
  end block;

  clk <= not clk after 5 ns when now < 40 ns;
  process begin
    wait for 1 ns;
    report "total=" & integer'image(total) & " ones=" & integer'image(ones) & " wide=" & to_string(wide);
    rs(3).y <= '1'; bv(9) <= '0';
    wait for 1 ns;
    report "total=" & integer'image(total) & " ones=" & integer'image(ones);
    wait for 50 ns;
    report "bus=" & to_string(bus_v) & " bb=" & std_logic'image(bb) & " bb2=" & std_logic'image(bb2);
    wait;
  end process;
end architecture;
