-- Named association over long interface lists: formals matched by name in any letter case and order,
-- extended identifiers that differ only in case, element-by-element association and named parameters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity wide_cell is
  generic (
    W0 : natural := 0;
    W1 : natural := 1;
    W2 : natural := 2;
    W3 : natural := 3;
    W4 : natural := 4;
    W5 : natural := 5;
    W6 : natural := 6;
    W7 : natural := 7;
    W8 : natural := 8;
    W9 : natural := 9;
    W10 : natural := 10;
    W11 : natural := 11;
    W12 : natural := 12;
    W13 : natural := 13;
    W14 : natural := 14;
    W15 : natural := 15;
    W16 : natural := 16;
    W17 : natural := 17;
    W18 : natural := 18;
    W19 : natural := 19;
    \Gain\ : natural := 1;
    \gain\ : natural := 2);
  port (
    a0 : in std_logic_vector(3 downto 0);
    a1 : in std_logic_vector(3 downto 0);
    a2 : in std_logic_vector(3 downto 0);
    a3 : in std_logic_vector(3 downto 0);
    a4 : in std_logic_vector(3 downto 0);
    a5 : in std_logic_vector(3 downto 0);
    a6 : in std_logic_vector(3 downto 0);
    a7 : in std_logic_vector(3 downto 0);
    a8 : in std_logic_vector(3 downto 0);
    a9 : in std_logic_vector(3 downto 0);
    a10 : in std_logic_vector(3 downto 0);
    a11 : in std_logic_vector(3 downto 0);
    a12 : in std_logic_vector(3 downto 0);
    a13 : in std_logic_vector(3 downto 0);
    a14 : in std_logic_vector(3 downto 0);
    a15 : in std_logic_vector(3 downto 0);
    a16 : in std_logic_vector(3 downto 0);
    a17 : in std_logic_vector(3 downto 0);
    a18 : in std_logic_vector(3 downto 0);
    a19 : in std_logic_vector(3 downto 0);
    y0 : out unsigned(7 downto 0);
    y1 : out unsigned(7 downto 0);
    y2 : out unsigned(7 downto 0);
    y3 : out unsigned(7 downto 0);
    y4 : out unsigned(7 downto 0);
    y5 : out unsigned(7 downto 0);
    y6 : out unsigned(7 downto 0);
    y7 : out unsigned(7 downto 0);
    y8 : out unsigned(7 downto 0);
    y9 : out unsigned(7 downto 0);
    y10 : out unsigned(7 downto 0);
    y11 : out unsigned(7 downto 0);
    y12 : out unsigned(7 downto 0);
    y13 : out unsigned(7 downto 0);
    y14 : out unsigned(7 downto 0);
    y15 : out unsigned(7 downto 0);
    y16 : out unsigned(7 downto 0);
    y17 : out unsigned(7 downto 0);
    y18 : out unsigned(7 downto 0);
    y19 : out unsigned(7 downto 0));
end entity;

architecture rtl of wide_cell is
begin
  y0 <= resize(unsigned(a0) * to_unsigned(W0 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y1 <= resize(unsigned(a1) * to_unsigned(W1 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y2 <= resize(unsigned(a2) * to_unsigned(W2 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y3 <= resize(unsigned(a3) * to_unsigned(W3 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y4 <= resize(unsigned(a4) * to_unsigned(W4 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y5 <= resize(unsigned(a5) * to_unsigned(W5 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y6 <= resize(unsigned(a6) * to_unsigned(W6 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y7 <= resize(unsigned(a7) * to_unsigned(W7 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y8 <= resize(unsigned(a8) * to_unsigned(W8 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y9 <= resize(unsigned(a9) * to_unsigned(W9 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y10 <= resize(unsigned(a10) * to_unsigned(W10 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y11 <= resize(unsigned(a11) * to_unsigned(W11 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y12 <= resize(unsigned(a12) * to_unsigned(W12 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y13 <= resize(unsigned(a13) * to_unsigned(W13 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y14 <= resize(unsigned(a14) * to_unsigned(W14 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y15 <= resize(unsigned(a15) * to_unsigned(W15 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y16 <= resize(unsigned(a16) * to_unsigned(W16 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y17 <= resize(unsigned(a17) * to_unsigned(W17 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y18 <= resize(unsigned(a18) * to_unsigned(W18 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
  y19 <= resize(unsigned(a19) * to_unsigned(W19 mod 16, 4), 8) + \Gain\ * 16 + \gain\;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type vec_array is array (0 to 19) of std_logic_vector(3 downto 0);
  type res_array is array (0 to 19) of unsigned(7 downto 0);
  signal a : vec_array;
  signal y : res_array;
  function weigh(p0 : integer; p1 : integer; p2 : integer; p3 : integer; p4 : integer; p5 : integer; p6 : integer; p7 : integer; p8 : integer; p9 : integer; p10 : integer; p11 : integer; p12 : integer; p13 : integer; p14 : integer; p15 : integer; p16 : integer; p17 : integer; p18 : integer; p19 : integer) return integer is
  begin
    return p0 * 1 + p1 * 2 + p2 * 3 + p3 * 4 + p4 * 5 + p5 * 6 + p6 * 7 + p7 * 8 + p8 * 9 + p9 * 10 + p10 * 11 + p11 * 12 + p12 * 13 + p13 * 14 + p14 * 15 + p15 * 16 + p16 * 17 + p17 * 18 + p18 * 19 + p19 * 20;
  end function;
begin
  dut : entity work.wide_cell
    generic map (w19 => 22, w17 => 20, W16 => 19, W14 => 17, w13 => 16, w11 => 14, W10 => 13, W8 => 11, w7 => 10, w5 => 8, W4 => 7, W2 => 5, w1 => 4, \gain\ => 5, \Gain\ => 3)
    port map (
      A0(3 downto 2) => a(0)(3 downto 2),
      a0(1) => a(0)(1),
      A0(0) => a(0)(0),
      a1 => a(1),
      a2 => a(2),
      a3 => a(3),
      A4(3 downto 2) => a(4)(3 downto 2),
      a4(1) => a(4)(1),
      A4(0) => a(4)(0),
      a5 => a(5),
      a6 => a(6),
      a7 => a(7),
      A8(3 downto 2) => a(8)(3 downto 2),
      a8(1) => a(8)(1),
      A8(0) => a(8)(0),
      a9 => a(9),
      a10 => a(10),
      a11 => a(11),
      A12(3 downto 2) => a(12)(3 downto 2),
      a12(1) => a(12)(1),
      A12(0) => a(12)(0),
      a13 => a(13),
      a14 => a(14),
      a15 => a(15),
      A16(3 downto 2) => a(16)(3 downto 2),
      a16(1) => a(16)(1),
      A16(0) => a(16)(0),
      a17 => a(17),
      a18 => a(18),
      a19 => a(19),
      Y19 => y(19),
      Y18 => y(18),
      Y17 => y(17),
      Y16 => y(16),
      Y15 => y(15),
      Y14 => y(14),
      Y13 => y(13),
      Y12 => y(12),
      Y11 => y(11),
      Y10 => y(10),
      Y9 => y(9),
      Y8 => y(8),
      Y7 => y(7),
      Y6 => y(6),
      Y5 => y(5),
      Y4 => y(4),
      Y3 => y(3),
      Y2 => y(2),
      Y1 => y(1),
      Y0 => y(0));
  stim : process
    variable total : integer := 0;
  begin
    for i in a'range loop
      a(i) <= std_logic_vector(to_unsigned(i mod 16, 4));
    end loop;
    wait for 1 ns;
    for i in y'range loop
      total := total + to_integer(y(i));
    end loop;
    report "sum of outputs " & integer'image(total);
    report "y(0) " & integer'image(to_integer(y(0))) & ", y(7) " & integer'image(to_integer(y(7))) & ", y(19) " & integer'image(to_integer(y(19)));
    report "weigh " & integer'image(weigh(P19 => 19, P18 => 18, P17 => 17, P16 => 16, P15 => 15, P14 => 14, P13 => 13, P12 => 12, P11 => 11, P10 => 10, P9 => 9, P8 => 8, P7 => 7, P6 => 6, P5 => 5, P4 => 4, P3 => 3, P2 => 2, P1 => 1, P0 => 0));
    assert to_integer(y(1)) = 1 * 4 + 53 report "y(1) wrong" severity error;
    std.env.finish;
  end process;
end architecture;
