library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
entity tb is end tb;
architecture beh of tb is
  constant N : integer := 4;
  type rom_t is array (0 to 15) of std_logic_vector(7 downto 0);
  function init_rom return rom_t is
    variable r : rom_t;
  begin
    for i in r'range loop
      r(i) := conv_std_logic_vector(i * i + 3, 8);
    end loop;
    return r;
  end function;
  constant ROM : rom_t := init_rom;
  type pkt_t is record
    addr : std_logic_vector(3 downto 0);
    data : std_logic_vector(7 downto 0);
    valid : std_logic;
  end record;
  type pkt_arr is array (0 to N - 1) of pkt_t;
  signal pkts : pkt_arr;
  signal shreg : std_logic_vector(7 downto 0) := (others => '0');
  alias hi : std_logic_vector(3 downto 0) is shreg(7 downto 4);
  alias lo : std_logic_vector(3 downto 0) is shreg(3 downto 0);
  signal bclk : bit := '0';
  signal parity : std_logic_vector(N - 1 downto 0);
begin
  bclk <= not bclk after 5 ns when now < 90 ns;
  g : for i in 0 to N - 1 generate
    pkts(i).addr <= conv_std_logic_vector(i * 3, 4);
    pkts(i).data <= ROM(conv_integer(pkts(i).addr));
    pkts(i).valid <= '1' when i mod 2 = 0 else '0';
    par : process (pkts(i).data)
      variable p : std_logic;
    begin
      p := '0';
      for b in pkts(i).data'range loop p := p xor pkts(i).data(b); end loop;
      parity(i) <= p;
    end process;
  end generate;
  process (bclk)
  begin
    if bclk'event and bclk = '1' then
      shreg <= shreg(6 downto 0) & not shreg(7);
    end if;
  end process;
  process
    variable a, b : std_logic_vector(3 downto 0);
  begin
    wait for 1 ns;
    for i in pkts'range loop
      report "pkt " & integer'image(i) & " addr=" & to_string(pkts(i).addr) & " data=" & to_hstring(pkts(i).data)
        & " valid=" & std_logic'image(pkts(i).valid) & " par=" & std_logic'image(parity(i));
    end loop;
    for k in 1 to 8 loop
      wait until bclk = '1';
      wait for 1 ns;
      (a, b) := shreg;
      report "hi=" & to_string(hi) & " lo=" & to_string(lo) & " sum=" & integer'image(conv_integer(hi + lo)) & " a=" & to_string(a) & " b=" & to_string(b);
    end loop;
    case shreg(1 downto 0) is
      when "00" => report "00";
      when "11" => report "11";
      when others => null;
    end case;
    wait;
  end process;
end beh;
