-- Shared declarations of the serial cores.
library ieee;
use ieee.std_logic_1164.all;

package oc_pkg is
  constant BYTE_W : integer := 8;
  function log2(n : integer) return integer;

  component uart_tx
    generic (CLKS_PER_BIT : integer := 4);
    port (
      clk, rst : in  std_logic;
      start    : in  std_logic;
      data     : in  std_logic_vector(BYTE_W - 1 downto 0);
      busy     : out std_logic;
      txd      : out std_logic);
  end component;

  component uart_rx
    generic (CLKS_PER_BIT : integer := 4);
    port (
      clk, rst : in  std_logic;
      rxd      : in  std_logic;
      valid    : out std_logic;
      data     : out std_logic_vector(BYTE_W - 1 downto 0));
  end component;

  component sync_fifo
    generic (WIDTH : integer := 8; DEPTH : integer := 4);
    port (
      clk, rst : in  std_logic;
      wr       : in  std_logic;
      din      : in  std_logic_vector(WIDTH - 1 downto 0);
      rd       : in  std_logic;
      dout     : out std_logic_vector(WIDTH - 1 downto 0);
      empty    : out std_logic;
      full     : out std_logic);
  end component;
end oc_pkg;

package body oc_pkg is
  function log2(n : integer) return integer is
    variable i : integer := 0;
  begin
    while 2 ** i < n loop
      i := i + 1;
    end loop;
    return i;
  end log2;
end oc_pkg;
