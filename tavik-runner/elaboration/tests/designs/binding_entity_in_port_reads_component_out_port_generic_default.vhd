-- A component out port whose default reads the component's generic, bound by default to an entity in port:
-- the entity reads that default, which drives the component port's actual too.
package pk is
  function to_bit(b : natural) return bit;
end package;
package body pk is
  function to_bit(b : natural) return bit is begin if b = 1 then return '1'; end if; return '0'; end function;
end package body;
entity e is generic (W : natural := 4); port (x : in bit_vector(W - 1 downto 0); o : out bit_vector(W - 1 downto 0)); end entity;
architecture a of e is begin o <= not x; end architecture;
use work.pk.all;
entity tb is end entity;
architecture rtl of tb is
  component e is generic (W : natural := 4); port (x : out bit_vector(W - 1 downto 0) := (others => to_bit(W mod 2)); o : out bit_vector(W - 1 downto 0)); end component;
  signal t, s : bit_vector(2 downto 0);
begin
  u : e generic map (3) port map (x => t, o => s);
  process begin wait for 1 ns; report "s=" & to_string(s) & " t=" & to_string(t); wait; end process;
end architecture;
