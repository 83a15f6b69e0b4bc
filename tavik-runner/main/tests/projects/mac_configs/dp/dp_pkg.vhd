library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dp_pkg is
  component adder is
    generic (W : positive := 8);
    port (
      a, b : in unsigned(W - 1 downto 0);
      cin  : in std_logic;
      s    : out unsigned(W - 1 downto 0);
      cout : out std_logic);
  end component;
  component multiplier is
    generic (W : positive := 8);
    port (
      a, b : in unsigned(W - 1 downto 0);
      p    : out unsigned(2 * W - 1 downto 0));
  end component;
  component mac is
    generic (W : positive := 8);
    port (
      clk, clr : in std_logic;
      a, b     : in unsigned(W - 1 downto 0);
      acc      : out unsigned(2 * W + 3 downto 0));
  end component;
  type word_array is array (natural range <>) of unsigned(7 downto 0);
  type acc_array is array (natural range <>) of unsigned(19 downto 0);
end package;
