library ieee;
use ieee.std_logic_1164.all;

package dsp_comps is
  function log2ceil(n : natural) return natural;
  function max(a, b : natural) return natural;

  component adder is
    generic (W : positive := 8; TAG : string := "adder");
    port (a, b : in std_logic_vector(W - 1 downto 0); cin : in std_logic;
          s : out std_logic_vector(W - 1 downto 0); cout : out std_logic);
  end component;

  component reg_n is
    generic (W : positive; RESET_VALUE : std_logic_vector(W - 1 downto 0) := (others => '0'));
    port (clk, rst, en : in std_logic; d : in std_logic_vector(W - 1 downto 0);
          q : out std_logic_vector(W - 1 downto 0));
  end component;
end package;

package body dsp_comps is
  function log2ceil(n : natural) return natural is
    variable r : natural := 0;
  begin
    while (2 ** r) < n loop
      r := r + 1;
    end loop;
    return r;
  end function;

  function max(a, b : natural) return natural is
  begin
    if a >= b then return a; else return b; end if;
  end function;
end package body;
