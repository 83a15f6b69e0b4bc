library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cmd_pkg is
  type cmd_kind_t is (NOP, SEND, FLUSH);
  type cmd_t is record
    kind : cmd_kind_t;
    data : natural;
  end record;
  type cmd_array_t is array (natural range <>) of cmd_t;

  type cmd_queue_t is protected
    procedure put(c : cmd_t);
    impure function get return cmd_t;
    impure function empty return boolean;
    impure function total return natural;
  end protected;
end package;

package body cmd_pkg is
  type cmd_queue_t is protected body
    variable q : cmd_array_t(0 to 15);
    variable rd, wr, n : natural := 0;

    procedure put(c : cmd_t) is
    begin
      q(wr mod 16) := c;
      wr := wr + 1;
      n := n + 1;
    end procedure;

    impure function get return cmd_t is
    begin
      rd := rd + 1;
      return q((rd - 1) mod 16);
    end function;

    impure function empty return boolean is
    begin
      return rd = wr;
    end function;

    impure function total return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cmd_pkg.all;

-- a verification component with its own command queue, reached by the test through an external name
entity tx_vc is
  generic (instance : natural);
  port (clk : in std_logic; tx : out std_logic_vector(7 downto 0); busy : out boolean);
end entity;

architecture model of tx_vc is
  shared variable cmds : cmd_queue_t;
  signal kick : boolean := false;
begin
  process
    variable c : cmd_t;
  begin
    tx <= (others => '0');
    busy <= false;
    loop
      if cmds.empty then
        wait until rising_edge(clk);
        next;
      end if;
      c := cmds.get;
      busy <= true;
      case c.kind is
        when SEND =>
          wait until rising_edge(clk);
          tx <= std_logic_vector(to_unsigned(c.data mod 256, 8));
          report "vc" & integer'image(instance) & " sent " & integer'image(c.data);
        when FLUSH =>
          wait until rising_edge(clk);
          tx <= (others => '0');
          report "vc" & integer'image(instance) & " flushed";
        when NOP =>
          null;
      end case;
      busy <= false;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.cmd_pkg.all;

entity harness is
  port (clk : in std_logic);
end entity;

architecture struct of harness is
  type tx_array_t is array (0 to 2) of std_logic_vector(7 downto 0);
  signal tx : tx_array_t;
  signal busy : boolean_vector(0 to 2);
begin
  g : for i in 0 to 2 generate
    vc : entity work.tx_vc generic map (instance => i) port map (clk => clk, tx => tx(i), busy => busy(i));
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.cmd_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  th : entity work.harness port map (clk => clk);

  test : process
    alias vc0 is <<variable .tb.th.g(0).vc.cmds : cmd_queue_t>>;
    alias vc2 is <<variable .tb.th.g(2).vc.cmds : cmd_queue_t>>;
  begin
    wait for 1 ns;
    vc0.put((SEND, 17));
    vc0.put((SEND, 300));
    vc2.put((NOP, 0));
    vc2.put((SEND, 5));
    vc0.put((FLUSH, 0));
    <<variable .tb.th.g(1).vc.cmds : cmd_queue_t>>.put((SEND, 99));
    wait for 60 ns;
    report "totals " & integer'image(vc0.total) & " " & integer'image(<<variable .tb.th.g(1).vc.cmds : cmd_queue_t>>.total)
      & " " & integer'image(vc2.total) & " empty " & boolean'image(vc0.empty and vc2.empty);
    stop <= true;
    wait;
  end process;
end architecture;
