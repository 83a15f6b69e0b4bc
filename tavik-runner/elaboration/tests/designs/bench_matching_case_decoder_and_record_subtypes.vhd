library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package types_pkg is
  type packet_t is record
    addr : unsigned;
    data : std_logic_vector;
    tag  : string;
  end record;
  subtype packet8_t is packet_t(addr(3 downto 0), data(7 downto 0), tag(1 to 3));
  type packet_arr is array (natural range <>) of packet8_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;

entity decoder is
  port (sel : in std_logic_vector(3 downto 0); y : out std_logic_vector(2 downto 0); hit : out boolean);
end entity;

architecture rtl of decoder is
  signal cnt : unsigned(3 downto 0) := (others => '0');
begin
  process (all)
  begin
    case? sel is
      when "1---" => y <= "100";
      when "01--" => y <= "011";
      when "001-" => y <= "010";
      when "0001" => y <= "001";
      when others => y <= "000";
    end case?;
    hit <= (sel ?= "1-1-") = '1';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal sel : std_logic_vector(3 downto 0) := "0000";
  signal y : std_logic_vector(2 downto 0);
  signal hit : boolean;
  signal pkt : packet8_t := (addr => x"3", data => x"5A", tag => "abc");
  signal pkts : packet_arr(0 to 1);
  signal cnt : unsigned(7 downto 0) := x"FE";
  signal flag : std_logic;
begin
  dec : entity work.decoder port map (sel, y, hit);


  process
    variable v : std_logic_vector(7 downto 0);
    variable n : integer;
    variable p : packet8_t;
  begin
    for i in 0 to 15 loop
      sel <= std_logic_vector(to_unsigned(i, 4));
      wait for 1 ns;
      report to_string(sel) & " -> " & to_string(y) & " hit=" & boolean'image(hit);
    end loop;
    v := x"A5";
    n := 7 when v(0) = '1' else 3;
    report "n=" & integer'image(n);
    flag <= '1' when (v ?/= x"A5") = '1' else '0';
    cnt <= cnt + 1;
    wait for 1 ns;
    report "flag=" & to_string(flag) & " cnt=" & to_hstring(cnt) & " " & to_string(cnt ?> x"FE")
      & " " & to_string(unsigned'(x"10") ?<= x"0F");
    p := pkt;
    p.addr := p.addr + 1;
    p.tag(2) := 'X';
    pkts <= (0 => pkt, 1 => p);
    wait for 1 ns;
    report "pkt " & to_hstring(pkts(1).addr) & " " & to_hstring(pkts(1).data) & " " & pkts(1).tag
      & " len " & integer'image(pkts(0).data'length) & " eq " & boolean'image(pkts(0) = pkt);
    report "to_string " & to_string(12.5) & " " & to_string(42) & " " & to_string(5 ns) & " "
      & to_ostring(std_logic_vector'("111000")) & " " & to_hstring(signed'("1011"));
    report "minimum " & integer'image(minimum(3, 9)) & " maximum " & integer'image(maximum(3, 9))
      & " " & to_string(maximum(unsigned'(x"0F"), unsigned'(x"10")));
    v := (3 downto 0 => '1', others => '0');
    report "and-reduce " & to_string(and v) & " or " & to_string(or v) & " xor " & to_string(xor v);
    wait;
  end process;
end architecture;
