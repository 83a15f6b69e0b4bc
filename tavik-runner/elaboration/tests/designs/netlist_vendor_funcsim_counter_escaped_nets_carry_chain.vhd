-- An 8-bit counter with synchronous reset and enable as a vendor tool writes its functional netlist.
library IEEE;
use IEEE.STD_LOGIC_1164.ALL;
library prims;
use prims.VCOMPONENTS.ALL;
entity counter8 is
  port (
    clk : in STD_LOGIC;
    rst : in STD_LOGIC;
    en : in STD_LOGIC;
    q : out STD_LOGIC_VECTOR ( 7 downto 0 )
  );
  attribute NotValidForBitStream : boolean;
  attribute NotValidForBitStream of counter8 : entity is true;
end counter8;

architecture STRUCTURE of counter8 is
  signal \<const0>\ : STD_LOGIC;
  signal \<const1>\ : STD_LOGIC;
  signal \^q\ : STD_LOGIC_VECTOR ( 7 downto 0 );
  signal \q_reg[3]_i_1_n_0\ : STD_LOGIC;
  signal \q_reg[3]_i_1_n_4\, \q_reg[3]_i_1_n_5\, \q_reg[3]_i_1_n_6\, \q_reg[3]_i_1_n_7\ : STD_LOGIC;
  signal \q_reg[7]_i_1_n_4\, \q_reg[7]_i_1_n_5\, \q_reg[7]_i_1_n_6\, \q_reg[7]_i_1_n_7\ : STD_LOGIC;
  signal \q[0]_i_2_n_0\ : STD_LOGIC;
  signal \NLW_q_reg[3]_i_1_CO_UNCONNECTED\ : STD_LOGIC_VECTOR ( 2 downto 0 );
  signal \NLW_q_reg[7]_i_1_CO_UNCONNECTED\ : STD_LOGIC_VECTOR ( 3 downto 0 );
  attribute SOFT_HLUTNM : string;
  attribute SOFT_HLUTNM of \q[0]_i_2\ : label is "soft_lutpair0";
  attribute KEEP : string;
  attribute KEEP of \^q\ : signal is "true";
begin
  q(7 downto 0) <= \^q\(7 downto 0);
GND_1: GND
     port map (
      G => \<const0>\
    );
VCC_1: VCC
     port map (
      P => \<const1>\
    );
\q[0]_i_2\: LUT2
    generic map(
      INIT => X"6"
    )
        port map (
      I0 => \^q\(0),
      I1 => \<const1>\,
      O => \q[0]_i_2_n_0\
    );
\q_reg[3]_i_1\: CARRY4
     port map (
      CI => \<const0>\,
      CO(3) => \q_reg[3]_i_1_n_0\,
      CO(2 downto 0) => \NLW_q_reg[3]_i_1_CO_UNCONNECTED\(2 downto 0),
      CYINIT => \<const1>\,
      DI(3 downto 0) => B"0000",
      O(3) => \q_reg[3]_i_1_n_4\,
      O(2) => \q_reg[3]_i_1_n_5\,
      O(1) => \q_reg[3]_i_1_n_6\,
      O(0) => \q_reg[3]_i_1_n_7\,
      S(3 downto 1) => \^q\(3 downto 1),
      S(0) => \^q\(0)
    );
\q_reg[7]_i_1\: CARRY4
     port map (
      CI => \q_reg[3]_i_1_n_0\,
      CO(3 downto 0) => \NLW_q_reg[7]_i_1_CO_UNCONNECTED\(3 downto 0),
      CYINIT => \<const0>\,
      DI(3) => \<const0>\,
      DI(2 downto 0) => B"000",
      O(3) => \q_reg[7]_i_1_n_4\,
      O(2) => \q_reg[7]_i_1_n_5\,
      O(1) => \q_reg[7]_i_1_n_6\,
      O(0) => \q_reg[7]_i_1_n_7\,
      S(3 downto 0) => \^q\(7 downto 4)
    );
\q_reg[0]\: FDRE
    generic map(
      INIT => '0'
    )
        port map (
      C => clk,
      CE => en,
      D => \q_reg[3]_i_1_n_7\,
      Q => \^q\(0),
      R => rst
    );
\q_reg[1]\: FDRE
    generic map(
      INIT => '0'
    )
        port map (
      C => clk,
      CE => en,
      D => \q_reg[3]_i_1_n_6\,
      Q => \^q\(1),
      R => rst
    );
\q_reg[2]\: FDRE
    generic map(
      INIT => '0'
    )
        port map (
      C => clk,
      CE => en,
      D => \q_reg[3]_i_1_n_5\,
      Q => \^q\(2),
      R => rst
    );
\q_reg[3]\: FDRE
    generic map(
      INIT => '0'
    )
        port map (
      C => clk,
      CE => en,
      D => \q_reg[3]_i_1_n_4\,
      Q => \^q\(3),
      R => rst
    );
\q_reg[4]\: FDRE
    generic map(
      INIT => '0'
    )
        port map (
      C => clk,
      CE => en,
      D => \q_reg[7]_i_1_n_7\,
      Q => \^q\(4),
      R => rst
    );
\q_reg[5]\: FDRE
    generic map(
      INIT => '0'
    )
        port map (
      C => clk,
      CE => en,
      D => \q_reg[7]_i_1_n_6\,
      Q => \^q\(5),
      R => rst
    );
\q_reg[6]\: FDRE
    generic map(
      INIT => '0'
    )
        port map (
      C => clk,
      CE => en,
      D => \q_reg[7]_i_1_n_5\,
      Q => \^q\(6),
      R => rst
    );
\q_reg[7]\: FDRE
    generic map(
      INIT => '0'
    )
        port map (
      C => clk,
      CE => en,
      D => \q_reg[7]_i_1_n_4\,
      Q => \^q\(7),
      R => rst
    );
end STRUCTURE;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is
end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal en : std_logic := '0';
  signal q : std_logic_vector(7 downto 0);
  signal lut_probe : std_logic;
begin
  clk <= not clk after 5 ns;
  dut : entity work.counter8 port map (clk => clk, rst => rst, en => en, q => q);
  process
    variable expect : unsigned(7 downto 0) := (others => '0');
    variable l : line;
  begin
    wait for 1 ns;
    write(l, string'("power-up q = ")); write(l, to_string(q)); writeline(output, l);
    wait until rising_edge(clk);
    wait for 2 ns;
    rst <= '0';
    en <= '1';
    for i in 1 to 300 loop
      wait until rising_edge(clk);
      if en = '1' then expect := expect + 1; end if;
      wait for 1 ns;
      if unsigned(q) /= expect then
        report "q = " & to_hstring(q) & ", expected " & to_hstring(expect) severity failure;
      end if;
      en <= '0' when i mod 7 = 0 else '1';
    end loop;
    write(l, string'("final q = ")); hwrite(l, q); write(l, string'(" at ")); write(l, now);
    writeline(output, l);
    std.env.stop(0);
  end process;
end architecture;
