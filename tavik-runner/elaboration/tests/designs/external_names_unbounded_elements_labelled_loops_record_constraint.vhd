-- A bench that looks inside its DUT through external names, with unbounded array element types, records
-- with unconstrained fields constrained at the object, labelled loops, a matching comparison and 'element.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity acc is
  port (clk : in std_logic; din : in std_logic_vector(3 downto 0); dout : out std_logic_vector(7 downto 0));
end entity acc;

architecture rtl of acc is
  signal total : unsigned(7 downto 0) := (others => '0');
  signal last : std_logic_vector(3 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      total <= total + unsigned(din);
      last <= din;
    end if;
  end process;
  dout <= std_logic_vector(total);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type mem_t is array (natural range <>) of std_logic_vector;
  type packet_t is record
    tag : natural;
    data : std_logic_vector;
  end record;
  signal clk : std_logic := '0';
  signal din : std_logic_vector(3 downto 0) := (others => '0');
  signal dout : std_logic_vector(7 downto 0);
  signal mem : mem_t(0 to 3)(3 downto 0) := ("0001", "0010", "0100", "1000");
  signal pkt : packet_t(data(5 downto 0));
  signal kind : string(1 to 3);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.acc port map (clk => clk, din => din, dout => dout);

  kind <= "one" when din = "0001" else "odd" when ?? (din ?= "---1") else "evn";

  process
    alias total is << signal .tb.dut.total : unsigned(7 downto 0) >>;
    alias last is << signal .tb.dut.last : std_logic_vector(3 downto 0) >>;
    variable e : mem'element;
  begin
    pkt <= (tag => 7, data => "101010");
    outer : for round in 1 to 3 loop
      for i in mem'range loop
        next when i = 1;
        exit outer when round = 3 and i = 2;
        din <= mem(i);
        wait until rising_edge(clk);
        wait for 1 ns;
        report "round " & integer'image(round) & " i " & integer'image(i) & " din " & to_string(din) & " "
          & kind & " total " & integer'image(to_integer(total)) & " last " & to_string(last) & " dout " & to_hstring(dout);
      end loop;
      mem(round) <= mem(round)(2 downto 0) & mem(round)(3);
    end loop outer;
    e := mem(0);
    report "pkt tag " & integer'image(pkt.tag) & " data " & to_string(pkt.data) & " length "
      & integer'image(pkt.data'length) & " element " & to_string(e) & " " & integer'image(e'length);
    running <= false;
    wait;
  end process;
end architecture sim;
