-- Product-code protection of an 8x8 block held in a true 2-D
-- std_logic matrix signal: row and column parity computed by
-- processes, a single flipped bit located and corrected.
library ieee;
use ieee.std_logic_1164.all;

package matrix_pkg is
  type bit_matrix is array (natural range <>, natural range <>) of std_logic;
  function row_parity (m : bit_matrix) return std_logic_vector;
  function col_parity (m : bit_matrix) return std_logic_vector;
end package;

package body matrix_pkg is
  function row_parity (m : bit_matrix) return std_logic_vector is
    variable p : std_logic_vector(m'range(1)) := (others => '0');
  begin
    for r in m'range(1) loop
      for c in m'range(2) loop
        p(r) := p(r) xor m(r, c);
      end loop;
    end loop;
    return p;
  end function;

  function col_parity (m : bit_matrix) return std_logic_vector is
    variable p : std_logic_vector(m'range(2)) := (others => '0');
  begin
    for c in m'range(2) loop
      for r in m'range(1) loop
        p(c) := p(c) xor m(r, c);
      end loop;
    end loop;
    return p;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.matrix_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal block_in, block_rx, block_fixed : bit_matrix(0 to 7, 7 downto 0);
  signal rp_tx, rp_rx : std_logic_vector(0 to 7);
  signal cp_tx, cp_rx : std_logic_vector(7 downto 0);
begin
  rp_tx <= row_parity(block_in);
  cp_tx <= col_parity(block_in);
  rp_rx <= row_parity(block_rx);
  cp_rx <= col_parity(block_rx);

  correct : process (block_rx, rp_rx, cp_rx, rp_tx, cp_tx)
    variable m : bit_matrix(0 to 7, 7 downto 0);
  begin
    m := block_rx;
    for r in 0 to 7 loop
      for c in 7 downto 0 loop
        if (rp_rx(r) xor rp_tx(r)) = '1' and (cp_rx(c) xor cp_tx(c)) = '1' then
          m(r, c) := not m(r, c);
        end if;
      end loop;
    end loop;
    block_fixed <= m;
  end process;

  stim : process
    variable m : bit_matrix(0 to 7, 7 downto 0);
    variable word : unsigned(7 downto 0);
  begin
    for r in 0 to 7 loop
      word := to_unsigned((r * 73 + 19) mod 256, 8);
      for c in 7 downto 0 loop
        m(r, c) := word(c);
      end loop;
    end loop;
    block_in <= m;
    m(5, 2) := not m(5, 2);
    block_rx <= m;
    wait for 1 ns;
    report "tx row parity " & to_string(rp_tx) & " col parity " & to_string(cp_tx);
    report "rx row parity " & to_string(rp_rx) & " col parity " & to_string(cp_rx);
    report "corrected equal to sent: " & boolean'image(block_fixed = block_in)
      & " received equal: " & boolean'image(block_rx = block_in);
    report "matrix ranges " & integer'image(block_in'left(1)) & " to " & integer'image(block_in'right(1))
      & ", " & integer'image(block_in'left(2)) & " downto " & integer'image(block_in'right(2))
      & " ascending(2) " & boolean'image(block_in'ascending(2));
    wait;
  end process;
end architecture;
