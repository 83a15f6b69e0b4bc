library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (W : positive := 8; TAG : string := "adder");
  port (a, b : in std_logic_vector(W - 1 downto 0); cin : in std_logic;
        s : out std_logic_vector(W - 1 downto 0); cout : out std_logic);
end entity;

architecture ripple of adder is
begin
  process (all)
    variable c : std_logic;
  begin
    c := cin;
    for i in 0 to W - 1 loop
      s(i) <= a(i) xor b(i) xor c;
      c := (a(i) and b(i)) or (c and (a(i) xor b(i)));
    end loop;
    cout <= c;
  end process;
end architecture;

architecture behav of adder is
  signal sum : unsigned(W downto 0);
begin
  sum <= resize(unsigned(a), W + 1) + unsigned(b) + (0 => cin);
  s <= std_logic_vector(sum(W - 1 downto 0));
  cout <= sum(W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity reg_n is
  generic (W : positive; RESET_VALUE : std_logic_vector(W - 1 downto 0) := (others => '0'));
  port (clk, rst, en : in std_logic; d : in std_logic_vector(W - 1 downto 0);
        q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of reg_n is
begin
  process (clk, rst)
  begin
    if rst = '1' then
      q <= RESET_VALUE;
    elsif rising_edge(clk) then
      if en = '1' then
        q <= d;
      end if;
    end if;
  end process;
end architecture;
