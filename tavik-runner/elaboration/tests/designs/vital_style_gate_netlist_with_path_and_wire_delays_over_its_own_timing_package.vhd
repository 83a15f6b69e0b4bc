-- A gate-level netlist in the style of synthesis tools' VITAL output, over a small timing package of
-- this bench's own (the shapes of the VITAL 2000 declarations, simplified behaviour).
library ieee;
use ieee.std_logic_1164.all;

package vital_lite is
  type VitalTransitionType is (tr01, tr10, tr0z, trz1, tr1z, trz0, tr0X, trx1, tr1x, trx0, trxz, trzx);
  subtype VitalDelayType is time;
  type VitalDelayType01 is array (VitalTransitionType range tr01 to tr10) of time;
  type VitalPath01Type is record
    InputChangeTime : time;
    PathDelay       : VitalDelayType01;
    PathCondition   : boolean;
  end record;
  type VitalPath01ArrayType is array (natural range <>) of VitalPath01Type;
  type VitalGlitchDataType is record
    SchedTime   : time;
    GlitchTime  : time;
    SchedValue  : std_ulogic;
    LastValue   : std_ulogic;
  end record;
  constant VitalZeroDelay01 : VitalDelayType01 := (0 ns, 0 ns);
  attribute VITAL_LEVEL0 : boolean;
  attribute VITAL_LEVEL1 : boolean;

  procedure VitalWireDelay(signal OutSig : out std_ulogic; signal InSig : in std_ulogic;
                           constant twire : in VitalDelayType01);
  procedure VitalPathDelay01(signal OutSignal : out std_logic; variable GlitchData : inout VitalGlitchDataType;
                             constant OutSignalName : in string; constant OutTemp : in std_logic;
                             constant Paths : in VitalPath01ArrayType);
  function VitalAND2(a, b : std_ulogic) return std_ulogic;
end package;

package body vital_lite is
  function select_delay(d : VitalDelayType01; old, new_v : std_ulogic) return time is
  begin
    if to_x01(new_v) = '1' then
      return d(tr01);
    elsif to_x01(new_v) = '0' then
      return d(tr10);
    elsif d(tr01) < d(tr10) then
      return d(tr01);
    else
      return d(tr10);
    end if;
  end function;

  procedure VitalWireDelay(signal OutSig : out std_ulogic; signal InSig : in std_ulogic;
                           constant twire : in VitalDelayType01) is
  begin
    OutSig <= transport InSig after select_delay(twire, 'X', InSig);
  end procedure;

  procedure VitalPathDelay01(signal OutSignal : out std_logic; variable GlitchData : inout VitalGlitchDataType;
                             constant OutSignalName : in string; constant OutTemp : in std_logic;
                             constant Paths : in VitalPath01ArrayType) is
    variable delay : time := time'high;
    variable latest : time := time'high;
  begin
    if OutTemp = GlitchData.SchedValue then
      return;
    end if;
    for i in Paths'range loop
      if Paths(i).PathCondition and Paths(i).InputChangeTime <= latest then
        if Paths(i).InputChangeTime < latest then
          delay := time'high;
        end if;
        latest := Paths(i).InputChangeTime;
        if select_delay(Paths(i).PathDelay, GlitchData.SchedValue, OutTemp) < delay then
          delay := select_delay(Paths(i).PathDelay, GlitchData.SchedValue, OutTemp);
        end if;
      end if;
    end loop;
    if delay = time'high then
      delay := 0 ns;
    end if;
    GlitchData.LastValue := GlitchData.SchedValue;
    GlitchData.SchedValue := OutTemp;
    GlitchData.SchedTime := now + delay;
    OutSignal <= transport OutTemp after delay;
  end procedure;

  function VitalAND2(a, b : std_ulogic) return std_ulogic is
  begin
    return a and b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.vital_lite.all;

entity AND2X1 is
  generic (
    tipd_A : VitalDelayType01 := VitalZeroDelay01;
    tipd_B : VitalDelayType01 := VitalZeroDelay01;
    tpd_A_Y : VitalDelayType01 := (100 ps, 120 ps);
    tpd_B_Y : VitalDelayType01 := (110 ps, 90 ps);
    InstancePath : string := "*"
  );
  port (A, B : in std_ulogic; Y : out std_ulogic);
  attribute VITAL_LEVEL0 of AND2X1 : entity is true;
end AND2X1;

architecture VITAL of AND2X1 is
  attribute VITAL_LEVEL1 of VITAL : architecture is true;
  signal A_ipd, B_ipd : std_ulogic := 'X';
begin
  WireDelay : block
  begin
    VitalWireDelay(A_ipd, A, tipd_A);
    VitalWireDelay(B_ipd, B, tipd_B);
  end block;

  VITALBehavior : process (A_ipd, B_ipd)
    variable Y_zd : std_ulogic := 'X';
    variable Y_GlitchData : VitalGlitchDataType := (0 ns, 0 ns, 'U', 'U');
  begin
    Y_zd := VitalAND2(A_ipd, B_ipd);
    VitalPathDelay01(
      OutSignal => Y, GlitchData => Y_GlitchData, OutSignalName => "Y", OutTemp => Y_zd,
      Paths => (0 => (A_ipd'last_event, tpd_A_Y, true),
                1 => (B_ipd'last_event, tpd_B_Y, true)));
  end process;
end VITAL;

library ieee;
use ieee.std_logic_1164.all;
use work.vital_lite.all;

entity INVX1 is
  generic (tipd_A : VitalDelayType01 := VitalZeroDelay01; tpd_A_Y : VitalDelayType01 := (50 ps, 40 ps));
  port (A : in std_ulogic; Y : out std_ulogic);
  attribute VITAL_LEVEL0 of INVX1 : entity is true;
end INVX1;

architecture VITAL of INVX1 is
  signal A_ipd : std_ulogic := 'X';
begin
  WireDelay : block
  begin
    VitalWireDelay(A_ipd, A, tipd_A);
  end block;
  VITALBehavior : process (A_ipd)
    variable Y_zd : std_ulogic;
    variable GD : VitalGlitchDataType := (0 ns, 0 ns, 'U', 'U');
  begin
    Y_zd := not A_ipd;
    VitalPathDelay01(Y, GD, "Y", Y_zd, (0 => (A_ipd'last_event, tpd_A_Y, true)));
  end process;
end VITAL;

library ieee;
use ieee.std_logic_1164.all;

-- the netlist: y = a and not b, with back-annotated delays in the generic maps
entity netlist is
  port (a, b : in std_logic; y : out std_logic);
end netlist;

architecture structure of netlist is
  component AND2X1
    generic (tipd_A, tipd_B, tpd_A_Y, tpd_B_Y : work.vital_lite.VitalDelayType01; InstancePath : string := "*");
    port (A, B : in std_ulogic; Y : out std_ulogic);
  end component;
  component INVX1
    generic (tipd_A, tpd_A_Y : work.vital_lite.VitalDelayType01);
    port (A : in std_ulogic; Y : out std_ulogic);
  end component;
  signal n1 : std_logic;
begin
  U1 : INVX1 generic map (tipd_A => (10 ps, 12 ps), tpd_A_Y => (45 ps, 38 ps)) port map (A => b, Y => n1);
  U2 : AND2X1
    generic map (tipd_A => (5 ps, 5 ps), tipd_B => (20 ps, 25 ps), tpd_A_Y => (130 ps, 115 ps),
                 tpd_B_Y => (125 ps, 105 ps), InstancePath => "netlist/U2")
    port map (A => a, B => n1, Y => y);
end structure;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture sim of tb is
  signal a, b, y : std_logic := '0';
begin
  dut : entity work.netlist port map (a, b, y);
  stim : process
  begin
    wait for 1 ns;
    a <= '1';
    wait for 1 ns;
    b <= '1';
    wait for 1 ns;
    b <= '0';
    wait for 1 ns;
    a <= '0';
    wait for 40 ps;
    a <= '1';
    wait for 1 ns;
    a <= 'X';
    wait for 1 ns;
    wait;
  end process;
  mon : process (y)
  begin
    report "y = " & std_logic'image(y) & " at " & time'image(now);
  end process;
end sim;
