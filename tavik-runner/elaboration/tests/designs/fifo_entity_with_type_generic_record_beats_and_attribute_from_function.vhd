library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package olo_base_pkg_math is
  function log2ceil(a : natural) return natural;
  function isPower2(a : natural) return boolean;
  function choose(s : boolean; t, f : natural) return natural;
  function choose(s : boolean; t, f : string) return string;
  function max(a, b : integer) return integer;
end package;
package body olo_base_pkg_math is
  function log2ceil(a : natural) return natural is
    variable x : natural := a - 1;
    variable n : natural := 0;
  begin
    if a <= 1 then return 0; end if;
    while x > 0 loop x := x / 2; n := n + 1; end loop;
    return n;
  end function;
  function isPower2(a : natural) return boolean is
  begin
    return a > 0 and 2 ** log2ceil(a) = a;
  end function;
  function choose(s : boolean; t, f : natural) return natural is
  begin
    if s then return t; end if;
    return f;
  end function;
  function choose(s : boolean; t, f : string) return string is
  begin
    if s then return t; end if;
    return f;
  end function;
  function max(a, b : integer) return integer is
  begin
    if a > b then return a; end if;
    return b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.olo_base_pkg_math.all;
entity olo_fifo_generic is
  generic (type T; Depth_g : positive; AlmFullLevel_g : natural := 0;
           RamStyle_g : string := "auto"; ResetValue_g : T);
  port (Clk : in std_logic; Rst : in std_logic;
        In_Data : in T; In_Valid : in std_logic; In_Ready : out std_logic;
        Out_Data : out T; Out_Valid : out std_logic; Out_Ready : in std_logic;
        Out_Level : out std_logic_vector(log2ceil(Depth_g + 1) - 1 downto 0);
        AlmFull : out std_logic);
end entity;
architecture rtl of olo_fifo_generic is
  type Mem_t is array (0 to Depth_g - 1) of T;
  signal Mem : Mem_t := (others => ResetValue_g);
  attribute ram_style : string;
  attribute ram_style of Mem : signal is choose(RamStyle_g = "auto", "block", RamStyle_g);
  signal WrAddr, RdAddr : natural range 0 to Depth_g - 1 := 0;
  signal Level : natural range 0 to Depth_g := 0;
begin
  In_Ready <= '1' when Level < Depth_g else '0';
  Out_Valid <= '1' when Level > 0 else '0';
  Out_Data <= Mem(RdAddr);
  Out_Level <= std_logic_vector(to_unsigned(Level, Out_Level'length));
  AlmFull <= '1' when AlmFullLevel_g > 0 and Level >= AlmFullLevel_g else '0';
  p_seq : process(Clk)
    variable Wr, Rd : boolean;
  begin
    if rising_edge(Clk) then
      Wr := In_Valid = '1' and Level < Depth_g;
      Rd := Out_Ready = '1' and Level > 0;
      if Wr then
        Mem(WrAddr) <= In_Data;
        WrAddr <= (WrAddr + 1) mod Depth_g;
      end if;
      if Rd then RdAddr <= (RdAddr + 1) mod Depth_g; end if;
      if Wr and not Rd then Level <= Level + 1;
      elsif Rd and not Wr then Level <= Level - 1; end if;
      if Rst = '1' then
        WrAddr <= 0; RdAddr <= 0; Level <= 0;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.olo_base_pkg_math.all;
entity tb is end;
architecture sim of tb is
  type Beat_t is record
    Data : unsigned(11 downto 0);
    Last : std_logic;
  end record;
  constant BeatZero_c : Beat_t := (Data => (others => '0'), Last => '0');
  constant Depth_c : positive := 5;
  signal Clk : std_logic := '0';
  signal Rst : std_logic := '1';
  signal InD, OutD : Beat_t;
  signal InV, InR, OutV : std_logic := '0';
  signal OutR : std_logic := '0';
  signal Lvl : std_logic_vector(log2ceil(Depth_c + 1) - 1 downto 0);
  signal Afull : std_logic;
begin
  Clk <= not Clk after 5 ns;
  i_dut : entity work.olo_fifo_generic
    generic map (T => Beat_t, Depth_g => Depth_c, AlmFullLevel_g => 4, ResetValue_g => BeatZero_c)
    port map (Clk, Rst, InD, InV, InR, OutD, OutV, OutR, Lvl, Afull);
  p_tb : process
    variable Got : natural := 0;
  begin
    report "log2ceil(6)=" & integer'image(log2ceil(6)) & " pow2(8)=" & boolean'image(isPower2(8))
      & " pow2(6)=" & boolean'image(isPower2(6)) & " style=" & choose(false, "x", "distributed");
    wait until rising_edge(Clk);
    Rst <= '0';
    for i in 1 to 6 loop
      InD <= (Data => to_unsigned(i * 100, 12), Last => '0');
      if i = 6 then InD.Last <= '1'; end if;
      InV <= '1';
      wait until rising_edge(Clk);
      report "push " & integer'image(i) & " ready=" & std_logic'image(InR) & " level=" & to_string(Lvl)
        & " afull=" & std_logic'image(Afull);
    end loop;
    InV <= '0';
    OutR <= '1';
    loop
      wait until rising_edge(Clk);
      exit when OutV = '0';
      Got := Got + 1;
      report "pop " & integer'image(to_integer(OutD.Data)) & " last=" & std_logic'image(OutD.Last);
    end loop;
    assert Got = Depth_c report "popped " & integer'image(Got) severity error;
    std.env.finish;
  end process;
end architecture;
